#!/bin/sh
# Checks the release files that tools/package makes: the files that the
# release's description names, their SHA256SUMS, the manifests and the
# licence in each. check_programs_agree.sh compares the programs; the
# docs' examples and table of the release files are tools/test's checks,
# not the release's.
#
# usage: check_release.sh PACKAGES_DIR RELEASE_FILES NAME VERSION
#   RELEASE_FILES  the release's description that build_release.sh wrote:
#                  its files, one a line, with a tab and whom each is for
set -u
. "$(dirname "$0")/../tests/lib.sh"
dir=$1 description=$2 name=$3 version=$4
make_work

base=$name-$version
files=$(cut -f1 "$description")
[ -n "$files" ] || fail "the release's description names no file"
for file in $files; do
  [ -f "$dir/$file" ] || fail "no $file"
done
(cd "$dir" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check"
listed=$(awk '{ print $2 }' "$dir/SHA256SUMS" | LC_ALL=C sort)
[ "$listed" = "$(printf '%s\n' $files | LC_ALL=C sort)" ] ||
  fail "SHA256SUMS lists other files: $listed"

/usr/bin/python3 release/check_manifests.py "$dir" "$version" || fail "the manifests"
dpkg-deb -x "$dir/${name}_${version}_amd64.deb" "$work/deb"
[ -s "$work/deb/usr/share/doc/$name/copyright" ] || fail "the .deb has no copyright file"
perl tests/packaging/check_copyright.pl "$work/deb/usr/share/doc/$name/copyright" LICENSE ||
  fail "the .deb's copyright file is not as dpkg must read it"
for arch in x86_64 aarch64; do
  tar -xzf "$dir/$base-linux-$arch.tar.gz" -C "$work" || fail "cannot unpack the $arch tarball"
  cmp -s "$work/$base-linux-$arch/LICENSE" LICENSE || fail "the $arch tarball's LICENSE differs"
done
for arch in x86 x64; do
  unzip -p "$dir/$base-windows-$arch.zip" "$base-windows-$arch/LICENSE" >"$work/LICENSE.$arch" ||
    fail "the $arch zip has no LICENSE"
  cmp -s "$work/LICENSE.$arch" LICENSE || fail "the $arch zip's LICENSE differs"
done
echo "the $(echo $files | wc -w) release files check, with their sums, manifests and licences"
