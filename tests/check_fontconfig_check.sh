#!/bin/sh
# tools/checks/check_fontconfig_cache.sh on build trees of its own, each
# with one test: one that leaves /var/cache alone passes, each that writes
# there (as fontconfig would make its cache, or anything else) fails,
# naming what it wrote, and so does one whose test fails. Where no mount namespace can be made,
# the check says that it checked nothing, and so does this.
#
# usage: check_fontconfig_check.sh
set -u
. "$(dirname "$0")/lib.sh"
check=$(cd "$(dirname "$0")/../tools/checks" && pwd)/check_fontconfig_cache.sh
make_work
mount_namespace || { echo "SKIP: no mount namespace can be made here: check_fontconfig_cache.sh is not checked"; exit 77; }
# tree NAME: a build tree whose one test runs the script on standard input.
tree() {
  mkdir "$work/$1" && cat >"$work/$1/test.sh" || exit 2
  printf 'add_test(only "sh" "%s")\n' "$work/$1/test.sh" >"$work/$1/CTestTestfile.cmake"
}
tree quiet <<'TEST'
true
TEST
# It writes only into the empty file system that the check mounts there,
# never into the machine's own /var/cache.
tree writes <<'TEST'
[ "$(stat -f -c %T /var/cache)" = tmpfs ] || exit 3
mkdir -p /var/cache/fontconfig && : >/var/cache/fontconfig/cache-7
TEST
# Any entry counts, not fontconfig's alone.
tree writes_other <<'TEST'
[ "$(stat -f -c %T /var/cache)" = tmpfs ] || exit 3
: >/var/cache/other
TEST
tree fails <<'TEST'
exit 1
TEST
# status|tree|what the output must hold
while IFS='|' read -r status name wanted; do
  TMPDIR=$work sh "$check" "$work/$name" >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$name: the check exits with $got, not $status"; }
  grep -qF "$wanted" "$work/out" || { cat "$work/out"; fail "$name: the check does not say '$wanted'"; }
  echo "ok: $name: $wanted"
done <<'ROWS'
0|quiet|the tests wrote nothing into the system's fontconfig cache
1|writes|the tests wrote into /var/cache: /var/cache/fontconfig
1|writes_other|the tests wrote into /var/cache: /var/cache/other
1|fails|these tests failed: only
ROWS
# Where the empty file system cannot be mounted (here, no mount program),
# the check fails and says so, rather than run the tests over the real
# cache.
path_without "$work/bin" mount
PATH=$work/bin TMPDIR=$work sh "$check" "$work/quiet" >"$work/out" 2>&1
got=$?
[ "$got" = 1 ] || { cat "$work/out"; fail "no mount: the check exits with $got, not 1"; }
grep -qF "no empty folder could be mounted over /var/cache" "$work/out" ||
  { cat "$work/out"; fail "no mount: the check does not say so"; }
! grep -qF "these tests failed" "$work/out" || { cat "$work/out"; fail "no mount: the check blames the tests"; }
echo "ok: no mount: the check fails and says so"
