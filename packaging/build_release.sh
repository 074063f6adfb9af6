#!/bin/sh
# The one recipe of the release files. Each release preset is built, without
# its tests, in a tree of its own under TREES and packaged there
# (make_package.sh, make_msi.sh); the .deb, the RPM, the tarballs, the zips,
# the Windows Installer packages and the Scoop and winget manifests
# (manifests.sh) land in OUT beside
# their SHA256SUMS and BUILDINFO (build_info.sh). They carry the time of
# SOURCE_DATE_EPOCH, or of the last commit when it is not set. tools/package
# and tools/rebuild-release both make a release this way, so that the
# rebuild checks the recipe itself.
#
# usage: packaging/build_release.sh TREES OUT   (in the work tree)
set -eu
[ $# -eq 2 ] || { echo "usage: packaging/build_release.sh TREES OUT" >&2; exit 2; }
trees=$1 out=$2
# A release is made from a commit, a git checkout's or the one that an
# archive records: BUILDINFO names it, and the files carry its time.
commit_time=$(sh packaging/source_commit.sh time) || {
  echo "build_release.sh: a release is made from a commit" >&2
  exit 1
}
: "${SOURCE_DATE_EPOCH:=$commit_time}"
export SOURCE_DATE_EPOCH
# OUT is emptied only when all it holds is release files, as a release
# made here before left it: another folder named by mistake is left alone.
if [ -e "$out" ] || [ -L "$out" ]; then
  [ -d "$out" ] && [ ! -L "$out" ] || {
    echo "build_release.sh: $out is not a folder of release files; name another" >&2
    exit 1
  }
  for file in "$out"/* "$out"/.*; do
    case ${file##*/} in . | ..) continue ;; esac
    [ -e "$file" ] || [ -L "$file" ] || continue
    case ${file##*/} in
    *.deb | *.rpm | *.tar.gz | *.zip | *.msi | *.json | *.yaml | SHA256SUMS | BUILDINFO)
      [ -f "$file" ] && [ ! -L "$file" ] && continue ;;
    esac
    echo "build_release.sh: $out holds $file, which no release has; name another folder" >&2
    exit 1
  done
  find "$out" -mindepth 1 -maxdepth 1 -type f -delete
fi
mkdir -p "$out"
for preset in linux linux-rpm linux-static linux-aarch64-static windows-x86 windows-x64; do
  tree=$trees/$preset
  rm -rf "$tree/packages"
  cmake --preset "$preset" -B "$tree" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree" -j "$(nproc)" >/dev/null
  sh packaging/make_package.sh "$tree" "$tree/packages" >/dev/null
  case $preset in windows-*) sh packaging/make_msi.sh "$tree" "$tree/packages" ;; esac
  for file in "$tree/packages/"*; do
    case $file in *.deb | *.rpm | *.tar.gz | *.zip | *.msi) cp "$file" "$out/" ;; esac
  done
done
# SHA256SUMS of the files of OUT that the patterns name, in OUT.
sums() {
  # shellcheck disable=SC2048,SC2086
  (cd "$out" && printf "%s\n" $* | LC_ALL=C sort | xargs sha256sum -- >SHA256SUMS)
}
# The sources of the commit, which build all of the above without git.
sh packaging/make_source_tarball.sh "$out" "$(sh packaging/cpack_setting.sh "$trees/linux" CPACK_PACKAGE_NAME)" \
  "$(sh packaging/cpack_setting.sh "$trees/linux" CPACK_PACKAGE_VERSION)"
sums '*.deb *.rpm *.tar.gz *.zip *.msi'
# The Scoop and winget manifests name the Windows files' hashes; then they
# are listed too.
sh packaging/manifests.sh "$out" "$trees/windows-x64/release.settings"
sums '*.deb *.rpm *.tar.gz *.zip *.msi *.json *.yaml'
sh packaging/build_info.sh >"$out/BUILDINFO"
