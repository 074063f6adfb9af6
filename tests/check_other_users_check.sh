#!/bin/sh
# tools/checks/check_other_users.sh, run by root, on build trees of its
# own, each with one test: one that leaves the other users' links alone
# passes; one that writes by name into a folder that other users can
# write, once their link stands there, writes root's file, and the check
# must fail and say so; and one that fails, which the check must name.
# Only root has other users to play: another user skips.
#
# usage: check_other_users_check.sh
set -u
. "$(dirname "$0")/lib.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: only root runs check_other_users.sh"; exit 77; }
check=$(cd "$(dirname "$0")/../tools/checks" && pwd)/check_other_users.sh
# The trees lie where the other users can reach them, as a build tree's
# open folders are, under a prefix of this check's own: the other users of
# a check_other_users.sh that runs these tests (tools/test's) look only at
# the tests' usual shared folders and the build tree, and so never reach
# the careless test's folder, whose entry would then be their link.
shared_prefix=/tmp/shgetspecialfolderlocation-other-users-check.
TOOL_SHARED_PREFIX=$shared_prefix
export TOOL_SHARED_PREFIX
make_shared
# tree NAME: a build tree whose one test runs the script on standard input.
tree() {
  mkdir -m 755 "$shared/$1" && cat >"$shared/$1/test.sh" || exit 2
  printf 'add_test(only "sh" "%s")\n' "$shared/$1/test.sh" >"$shared/$1/CTestTestfile.cmake"
}
tree quiet <<'TEST'
true
TEST
# It waits, at most 120 s, for an other user's link to stand in its open
# folder, then writes through it, as a careless test would.
tree careless <<'TEST'
dir=$(dirname "$0")/open
mkdir -m 777 "$dir" && echo mine >"$dir/entry" || exit 2
n=0
while [ ! -L "$dir/entry" ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n + 1)); done
echo "written by the test" >"$dir/entry"
TEST
tree fails <<'TEST'
exit 1
TEST
# status|tree|what the output must hold
while IFS='|' read -r status name wanted; do
  sh "$check" "$shared/$name" >"$shared/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$shared/out"; fail "$name: the check exits with $got, not $status"; }
  grep -qF "$wanted" "$shared/out" || { cat "$shared/out"; fail "$name: the check does not say '$wanted'"; }
  echo "ok: $name: $wanted"
done <<'ROWS'
0|quiet|no test turned root's rights against it
1|careless|root's file or folder changed while the tests ran
1|fails|these tests failed: only
ROWS
