#!/bin/sh
# Checks the release files that tools/package makes: the files that the
# release's description names, their SHA256SUMS, BUILDINFO, the manifests,
# the SBOM, and the licence and the notices of what is linked in, in each. check_programs_agree.sh compares the programs; the
# docs' examples and table of the release files are tools/test's checks,
# not the release's.
#
# usage: check_release.sh PACKAGES_DIR DESCRIPTION
#   DESCRIPTION  the release's description that build_release.sh merged
set -u
. "$(dirname "$0")/../tests/lib.sh"
dir=$1 description=$2
make_work
describe() { sh packaging/description.sh "$description" "$@"; }

name=$(describe release name) || fail "the release's description names no name"
files=$(describe files) || fail "the release's description names no file"
for file in $files; do
  [ -f "$dir/$file" ] || fail "no $file"
done
(cd "$dir" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check"
listed=$(awk '{ print $2 }' "$dir/SHA256SUMS")
[ "$listed" = "$(printf '%s\n' "$files" | LC_ALL=C sort)" ] ||
  fail "SHA256SUMS lists other files, or in another order than their names': $listed"
# Nothing else lies beside them but the signatures of SHA256SUMS and of
# the source tarball.
source=$(describe files kind=source) || fail "the release's description names no source tarball"
others=$(cd "$dir" && for file in * .*; do
  case $file in . | .. | SHA256SUMS | SHA256SUMS.asc | "$source.asc") continue ;; esac
  [ -e "$file" ] || [ -L "$file" ] || continue
  printf '%s\n' "$listed" | grep -qxF "$file" || echo "$file"
done)
[ -z "$others" ] || fail "the release holds files that it does not list: $others"
# Every file as a download serves it: readable by all, executable by none.
modes=$(cd "$dir" && for file in * .*; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  mode=$(stat -c %a "$file") && [ "$mode" = 644 ] || echo "$file:$mode"
done)
[ -z "$modes" ] || fail "release files not of mode 644: $modes"

# BUILDINFO: lines of "what: value", each with its value (a tool that
# printed no version names none), the last ended too.
buildinfo=$dir/$(describe files kind=buildinfo) || fail "the release's description names no BUILDINFO"
[ "$(tail -c 1 "$buildinfo" | od -An -c | tr -d ' ')" = '\n' ] || fail "BUILDINFO does not end with a line feed"
blank=$(grep -v '^[^:]*: [^ ]' "$buildinfo")
[ -z "$blank" ] || fail "BUILDINFO has lines without a value: $blank"
# It names, with its version, each tool that writes bytes of the kinds of
# file that the release holds ("KIND: TOOL...").
for made in "deb: dpkg-deb" "rpm: rpmbuild" "tarball: gzip tar" "source: gzip tar" \
  "zip: x86_64-w64-mingw32-g++ i686-w64-mingw32-g++ osslsigncode /usr/bin/python3" \
  "msi: wixl msitools faketime osslsigncode" "winget: /usr/bin/python3"; do
  [ -n "$(describe files kind="${made%%:*}")" ] || continue
  for tool in ${made#*:}; do
    grep -q "^$tool: [^ ]" "$buildinfo" || fail "BUILDINFO does not name $tool, which makes the release's ${made%%:*} files"
  done
done
/usr/bin/python3 release/check_manifests.py "$dir" "$description" || fail "the manifests"
/usr/bin/python3 release/check_sbom.py "$dir" "$description" || fail "the SBOM"
for deb in $(describe files kind=deb); do
  rm -rf "$work/deb"
  dpkg-deb -x "$dir/$deb" "$work/deb"
  [ -s "$work/deb/usr/share/doc/$name/copyright" ] || fail "$deb has no copyright file"
  perl tests/packaging/check_copyright.pl "$work/deb/usr/share/doc/$name/copyright" LICENSE ||
    fail "$deb's copyright file is not as dpkg must read it"
done
# Each archive's one folder, named as the archive less its suffix, holds
# the licence.
for tarball in $(describe files kind=tarball); do
  tar -xzf "$dir/$tarball" -C "$work" || fail "cannot unpack $tarball"
  cmp -s "$work/${tarball%.tar.gz}/LICENSE" LICENSE || fail "$tarball's LICENSE differs"
done
for zip in $(describe files kind=zip); do
  unzip -p "$dir/$zip" "${zip%.zip}/LICENSE" >"$work/LICENSE.zip" || fail "$zip has no LICENSE"
  cmp -s "$work/LICENSE.zip" LICENSE || fail "$zip's LICENSE differs"
done
# Each package whose program links parts in carries their notices, as
# release/notices.sh writes them for its preset, and the LGPL's text where
# a part is under it.
packages=$(cd "$dir" && pwd)
for file in $files; do
  preset=$(describe field "$file" preset)
  [ "$preset" != - ] && sh release/notices.sh "$preset" >"$work/NOTICES" 2>/dev/null || continue
  rm -rf "$work/unpacked" && mkdir "$work/unpacked" || exit 2
  case $(describe field "$file" kind) in
  tarball) tar -xzf "$packages/$file" -C "$work/unpacked" ;;
  zip) unzip -q "$packages/$file" -d "$work/unpacked" ;;
  deb) dpkg-deb -x "$packages/$file" "$work/unpacked" ;;
  rpm) (cd "$work/unpacked" && rpm2cpio "$packages/$file" | cpio -idm --quiet) ;;
  msi) (cd "$work/unpacked" && msiextract "$packages/$file" >/dev/null) ;;
  *) fail "$file, of its preset $preset, is no package whose notices this can read" ;;
  esac || fail "cannot unpack $file"
  notices=$(find "$work/unpacked" -name NOTICES)
  [ -n "$notices" ] && cmp -s "$notices" "$work/NOTICES" ||
    fail "$file does not carry the notices of what its program links in (release/notices.sh $preset)"
  if sh release/notices.sh --lgpl "$preset"; then
    cmp -s "$(dirname "$notices")/LGPL-2.1" /usr/share/common-licenses/LGPL-2.1 ||
      fail "$file does not carry the LGPL 2.1's text beside its notices"
  fi
done
echo "the $(printf '%s\n' "$files" | grep -c .) release files check, with their sums, manifests, licences and notices"
