#!/bin/sh
# The one recipe of the release files, which release/files lists. Each
# release preset (tools/presets release) is built, without its tests, in a
# tree of its own under TREES and packaged there (make_package.sh, and
# make_msi.sh where the tree gives an MSI). The files that release/files
# gives the preset (packaging/description.sh reads them in the tree's
# release.description) land in OUT, and so do the source tarball
# (make_source_tarball.sh) and the Scoop and winget manifests
# (scoop_manifest.sh, winget_manifests.sh), BUILDINFO (build_info.sh) and
# the SBOM (sbom.py), all of them in SHA256SUMS. TREES/release.description, the trees' merged,
# is then the whole release's description, which the manifests, the
# release's checks and the docs' table read. The files carry the time of
# SOURCE_DATE_EPOCH, or of the commit when it is not set. tools/package and
# tools/rebuild-release both make a release this way, so that the rebuild
# checks the recipe itself.
#
# usage: release/build_release.sh TREES OUT   (in the work tree)
set -eu
[ $# -eq 2 ] || { echo "usage: release/build_release.sh TREES OUT" >&2; exit 2; }
trees=$1 out=$2
# What the release serves is readable by all, whatever the caller's umask.
umask 022
# rpmbuild cannot build below a path with a space or other blank: a work
# tree there makes no release, and says so at once (status 2), before
# anything is built.
case $(pwd) in
*[[:space:]]*)
  echo "build_release.sh: the sources lie in '$(pwd)', whose path holds a blank, which rpmbuild" >&2
  echo "build_release.sh: cannot build below: clone or move them to a path without one" >&2
  exit 2 ;;
esac
# A release is made from a commit, a git checkout's or the one that an
# archive records: BUILDINFO names it, and the files carry its time.
commit_time=$(sh packaging/source_commit.sh time) || {
  echo "build_release.sh: a release is made from a commit" >&2
  exit 1
}
: "${SOURCE_DATE_EPOCH:=$commit_time}"
export SOURCE_DATE_EPOCH
# OUT is emptied only when all it holds is a release, as one made here
# before left it (the files its SHA256SUMS lists, BUILDINFO and the
# signatures of SHA256SUMS and of a listed file): another folder named by
# mistake is left alone.
if [ -e "$out" ] || [ -L "$out" ]; then
  [ -d "$out" ] && [ ! -L "$out" ] || {
    echo "build_release.sh: $out is not a folder of release files; name another" >&2
    exit 1
  }
  for file in "$out"/* "$out"/.*; do
    name=${file##*/}
    case $name in . | ..) continue ;; esac
    [ -e "$file" ] || [ -L "$file" ] || continue
    if [ -f "$file" ] && [ ! -L "$file" ]; then
      case $name in SHA256SUMS | SHA256SUMS.asc | BUILDINFO) continue ;; esac
      ! awk -v name="${name%.asc}" '$2 == name { found = 1 } END { exit !found }' \
        "$out/SHA256SUMS" 2>/dev/null || continue
    fi
    echo "build_release.sh: $out holds $file, which no release there lists; name another folder" >&2
    exit 1
  done
  find "$out" -mindepth 1 -maxdepth 1 -type f -delete
fi
mkdir -p "$out"
mkdir -p "$trees"
# Authenticode (authenticode.sh), of each Windows program before it goes
# into its zip and Windows Installer package, and of each package.
# authenticode FILE SIGNATURE: with the program's name and description and
# the home page, as $tree's description gives them.
authenticode() {
  sh release/authenticode.sh "$1" "$2" \
    "$(describe "$tree/release.description" release program): $(describe "$tree/release.description" release description)" \
    "$(describe "$tree/release.description" release homepage)"
}
: >"$trees/release.description"
describe() { sh packaging/description.sh "$@"; }
for preset in $(tools/presets release); do
  tree=$trees/$preset
  rm -rf "$tree/packages"
  cmake --preset "$preset" -B "$tree" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree" -j "$(nproc)" >/dev/null
  # A Windows tree's program is signed for its packages, then put back as
  # built, so that the tree stays as its build left it.
  msi=$(describe "$tree/release.description" files kind=msi preset="$preset") || msi=
  if [ -n "$msi" ]; then
    program=$tree/$(describe "$tree/release.description" release program).exe
    # A run that stopped before it put the program back left it aside.
    [ ! -f "$program.as-built" ] || mv "$program.as-built" "$program"
    cp -p "$program" "$program.as-built"
    authenticode "$program" "$(describe "$tree/release.description" files kind=zip preset="$preset").exe.sig"
  fi
  sh packaging/make_package.sh "$tree" "$tree/packages" >/dev/null
  if [ -n "$msi" ]; then
    sh packaging/make_msi.sh "$tree" "$tree/packages"
    authenticode "$tree/packages/$msi" "$msi.sig"
    mv "$program.as-built" "$program"
  fi
  describe merge "$trees/release.description" "$tree/release.description" >"$trees/merged"
  mv "$trees/merged" "$trees/release.description"
  describe "$tree/release.description" files preset="$preset" | while read -r file; do
    cp "$tree/packages/$file" "$out/" ||
      { echo "build_release.sh: the tree of $preset made no $file" >&2; exit 1; }
  done
done
description=$trees/release.description
# SHA256SUMS of the release files that OUT holds so far, in name order.
sums() {
  describe "$description" files | LC_ALL=C sort | while read -r file; do
    [ ! -f "$out/$file" ] || echo "$file"
  done | (cd "$out" && xargs sha256sum -- >SHA256SUMS)
}
# The files of the sources that the release gives as they are.
describe "$description" files kind=text | while read -r file; do
  install -m 644 "$file" "$out/$file"
done
# The sources of the commit, which build all of the above without git.
sh release/make_source_tarball.sh "$out" "$(describe "$description" files kind=source)"
sums
# The Scoop and winget manifests name the Windows files' hashes; then they
# are listed too.
sh release/scoop_manifest.sh "$out" "$description"
sh release/winget_manifests.sh "$out" "$description"
sh release/build_info.sh >"$out/$(describe "$description" files kind=buildinfo)"
# The SBOM, of every file above.
/usr/bin/python3 release/sbom.py "$out" "$description" >"$out/$(describe "$description" files kind=sbom)"
describe "$description" files | while read -r file; do
  [ -f "$out/$file" ] || { echo "build_release.sh: the recipe made no $file" >&2; exit 1; }
done
sums
