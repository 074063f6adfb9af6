#!/bin/sh
# Runs the tests of a Windows build tree with no system fontconfig cache:
# an empty folder is mounted over /var/cache (where the cache's folder may
# be or not), in a mount namespace of this run's own, and must still be
# empty afterwards. Wine
# lists fonts through fontconfig, which writes its cache where it finds
# none, as root into that folder: the tests' fontconfig keeps it in the
# build tree. Another user runs this as root of a user namespace.
#
# usage: check_fontconfig_cache.sh BUILD_DIR [CTEST_ARG...]
set -u
. "$(dirname "$0")/../../tests/lib.sh"
tree=$(cd "$1" && pwd) || exit 2
shift
mount_namespace ||
  { echo "not checked: no mount namespace can be made here to hide the fontconfig cache"; exit 0; }
make_work
echo "$tree's tests with no system fontconfig cache"
$in_mount_namespace sh -c '
  mount -t tmpfs -o mode=755 tmpfs /var/cache || exit 2
  tree=$1 log=$2
  shift 2
  ctest --test-dir "$tree" "$@" >"$log" 2>&1
  status=$?
  left=$(find /var/cache -mindepth 1)
  [ -z "$left" ] || { echo "FAIL: the tests wrote into /var/cache: $left"; exit 1; }
  exit "$status"' sh "$tree" "$work/log" "$@"
status=$?
[ "$status" -ne 2 ] || fail "no empty folder could be mounted over /var/cache"
[ "$status" -eq 0 ] || {
  tail -n 40 "$work/log"
  fail "with no system fontconfig cache, these tests failed: $(failed_tests "$work/log")"
}
echo "the tests wrote nothing into the system's fontconfig cache"
