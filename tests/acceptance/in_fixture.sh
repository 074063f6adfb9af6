#!/bin/sh
# Runs a command in a fixture folder made anew for it: empties and makes
# DIR, runs SETUP there, runs the command, then CHECK there. A setup or check
# that fails fails the test; the command's own status is the test's
# otherwise.
#
# usage: in_fixture.sh [--other-user] DIR SETUP CHECK -- COMMAND [ARG...]
#
# --other-user runs the command as a user other than root, for a case that
# root's rights would hide: as nobody when run as root, else as the user
# running it. Without a way to that, it skips (77).
set -u
other_user=no
if [ "$1" = --other-user ]; then other_user=yes; shift; fi
dir=$1 setup=$2 check=$3
shift 3
[ "$1" = -- ] || { echo "in_fixture.sh: no -- before the command"; exit 2; }
shift

rm -rf "$dir" && mkdir -p "$dir" || exit 2
cd "$dir" || exit 2
sh -ec "$setup" || { echo "FAIL: the setup: $setup"; exit 2; }
if [ "$other_user" = yes ] && [ "$(id -u)" -eq 0 ]; then
  as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  $as_nobody true 2>/dev/null || { echo "SKIP: setpriv cannot run as nobody"; exit 77; }
  $as_nobody test -x "$dir" 2>/dev/null ||
    { echo "SKIP: nobody cannot reach $dir"; exit 77; }
  set -- $as_nobody "$@"
fi
"$@"
status=$?
sh -ec "$check" || { echo "FAIL: afterwards, not so: $check"; exit 1; }
exit $status
