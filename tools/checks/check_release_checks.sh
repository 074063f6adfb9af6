#!/bin/sh
# The release's own check (release/check_release.sh, with
# check_manifests.py) on copies of a release made here, one fault planted
# a copy: it must pass on the release as made and fail on each fault. A
# fault that a hash would give away is planted with SHA256SUMS written
# anew, so that the check that is there to find it is the one that must.
#
# usage: check_release_checks.sh RELEASE_DIR DESCRIPTION   (in the work tree)
set -u
. "$(dirname "$0")/../../tests/lib.sh"
cd "$(dirname "$0")/../.." || exit 2
release=$1 description=$2
make_work
describe() { sh packaging/description.sh "$description" "$@"; }
copy=$work/release
# resum: SHA256SUMS of the copy written anew, in its own order.
resum() {
  (cd "$copy" && awk '{ print $2 }' SHA256SUMS | xargs sha256sum -- >"$work/sums" && mv "$work/sums" SHA256SUMS)
}
# check: the release's check on the copy.
check() { sh release/check_release.sh "$copy" "$description" >"$work/log" 2>&1; }
cp -r "$release" "$copy" || exit 2
check || { cat "$work/log"; fail "the release's check fails on the release as made"; }

scoop=$(describe files kind=scoop) tarball=$(describe files kind=tarball | head -n 1) ||
  fail "the release's description names no Scoop manifest or tarball"
folder=${tarball%.tar.gz}
# fault WHY [resum]: the lines of standard input, run in the copy, plant a
# fault that the check must find; with resum, SHA256SUMS is written anew
# after them.
fault() {
  rm -rf "$copy" && cp -r "$release" "$copy" || exit 2
  (cd "$copy" && sh -eu) || fail "$1: the fault cannot be planted"
  [ -z "${2-}" ] || resum || exit 2
  ! check || fail "the release's check passes $1"
  echo "found: $1 ($(grep -m1 "FAIL" "$work/log"))"
}
# Each fault's lines come on standard input as a here-document, so that
# fault runs in this shell, where its fail ends the script.
fault "a file whose bytes are not its hash's" <<PLANT
printf x >>LATEST
PLANT
fault "a listed file gone" <<PLANT
rm $scoop
PLANT
fault "a file beside the release that it does not list" <<PLANT
touch $tarball.signed
PLANT
fault "SHA256SUMS out of name order" <<PLANT
LC_ALL=C sort -r -k2 SHA256SUMS >sums && mv sums SHA256SUMS
PLANT
fault "SHA256SUMS listing a file that the description does not" <<PLANT
sha256sum BUILDINFO >>SHA256SUMS
PLANT
fault "a tarball with another LICENSE" resum <<PLANT
mkdir unpacked && tar -xzf $tarball -C unpacked
echo "and more" >>unpacked/$folder/LICENSE
tar -czf $tarball -C unpacked $folder && rm -rf unpacked
PLANT
zeros=$(printf '%064d' 0)
fault "a Scoop manifest whose hash is not its zip's" resum <<PLANT
sed -i 's/"hash": "[0-9a-f]*"/"hash": "$zeros"/' $scoop
PLANT
echo "ok: the release's check passes the release as made and fails on each fault"
