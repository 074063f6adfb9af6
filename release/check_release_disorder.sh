#!/bin/sh
# Makes the release once more on a file system that lists every folder in
# another order each time (disorderfs --shuffle-dirents), as Debian's
# reprotest does, from a copy of this work tree, at the time that the
# release in RELEASE_DIR records: every file must be the same as there.
# Where no FUSE file system can be mounted, it says so, with the reason,
# and checks nothing.
#
# usage: check_release_disorder.sh RELEASE_DIR
set -u
. "$(dirname "$0")/../tests/lib.sh"
release=$(cd "$1" && pwd) || exit 2
top=$(cd "$(dirname "$0")/.." && pwd)
make_work
mkdir "$work/plain" "$work/shuffled" || exit 2
(cd "$top" && tar --exclude=./build -cf - .) | (cd "$work/plain" && tar -xf -) || exit 2
if ! disorderfs --shuffle-dirents=yes "$work/plain" "$work/shuffled" >"$work/mount" 2>&1; then
  echo "not checked: the release on a file system that shuffles its listings (disorderfs: $(tail -n 1 "$work/mount"))"
  exit 0
fi
at_exit 'fusermount -u "$work/shuffled"'
epoch=$(sed -n 's/^SOURCE_DATE_EPOCH: //p' "$release/BUILDINFO")
echo "making the release in $work/shuffled, at $epoch"
(cd "$work/shuffled" && SOURCE_DATE_EPOCH=$epoch sh release/build_release.sh build/release build/packages) \
  >"$work/log" 2>&1 || { tail -n 40 "$work/log"; fail "the release on the shuffling file system"; }
cmp -s "$release/SHA256SUMS" "$work/shuffled/build/packages/SHA256SUMS" ||
  { diff "$release/SHA256SUMS" "$work/shuffled/build/packages/SHA256SUMS"; fail "the release differs"; }
echo "every release file the same on a file system that shuffles its listings"
