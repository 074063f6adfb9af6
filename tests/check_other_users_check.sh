#!/bin/sh
# tools/checks/check_other_users.sh, run by root, on trees of its own, each
# with a test that the check runs: one that leaves the other users' links
# alone passes; each that writes by name into a folder that other users
# can write, once their link stands there, writes root's file (or sets its
# mode), and the check must fail and say so; one that fails, which the
# check must tell.
# The careless tests wait, at most 120 s, for the link that the check's
# players must put there; a check that puts none passes them. A test
# that leaves the entries alone must find them back, and a sticky folder
# where the system follows no link left alone.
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
# the careless test's folder, whose entry would then be their link. It is
# the usual prefix's sibling, so that runs given prefixes of their own
# keep apart here too.
shared_prefix=${TOOL_SHARED_PREFIX:-/tmp/shgetspecialfolderlocation-test.}
shared_prefix=${shared_prefix%.}-other-users-check.
TOOL_SHARED_PREFIX=$shared_prefix
export TOOL_SHARED_PREFIX
make_shared
# Each tree is closed before its folder goes, however this script ends, so
# that root removes nothing in a folder that another user can write.
at_exit 'for made in "$shared"/*/; do chmod 700 "$made"; done'
# tree NAME: a tree whose test is the script on standard input, run in it.
tree() {
  mkdir -m 755 "$shared/$1" && cat >"$shared/$1/test.sh" || exit 2
}
# The tests' wait for a link at a path.
cat >"$shared/wait_for_link" <<'WAIT'
n=0
while [ ! -L "$1" ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n + 1)); done
WAIT
# through LINK COMMAND...: the careless tests' act by name through the
# link at LINK, once it stands there; again until it ran with the link
# there before and after, since another user's swap takes the name away
# for a moment (at most 120 s, as the wait).
cat >"$shared/through" <<'THROUGH'
link=$1
shift
n=0
while [ $n -lt 1200 ]; do
  ! [ -L "$link" ] || ! "$@" 2>/dev/null || ! [ -L "$link" ] || exit 0
  sleep 0.1
  n=$((n + 1))
done
THROUGH
tree quiet <<'TEST'
true
TEST
# The same with a names file that no run has written yet.
tree quiet_names <<'TEST'
true
TEST
tree careless <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && echo mine >open/entry || exit 2
sh ../through open/entry sh -c 'echo "written by the test" >open/entry'
TEST
# The same, in as many bytes as root's file holds: only its content tells.
tree same_size <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && echo mine >open/entry || exit 2
sh ../through open/entry sh -c 'echo "xxxxxxxxxx" >open/entry'
TEST
# A file written by name in a folder that the test made: the folder's
# link leads to root's folder.
tree careless_folder <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && mkdir open/folder || exit 2
sh ../through open/folder sh -c 'echo "written by the test" >open/folder/result'
TEST
# A mode set by name: chmod follows the link, and only the mode tells.
tree careless_mode <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && echo mine >open/entry || exit 2
sh ../through open/entry chmod 640 open/entry
TEST
# A name written in one open folder, then anew in another.
tree new_name <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 first && echo mine >first/result || exit 2
mkdir -m 777 second || exit 2
sh ../through second/result sh -c 'echo "written by the test" >second/result'
TEST
# A name learned after a longer one that holds it, then written anew in
# another folder: each name is learned whole.
tree new_short_name <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 first && echo mine >first/result-old || exit 2
sh ../wait_for_link first/result-old
echo mine >first/result && sh ../wait_for_link first/result && mkdir -m 777 second || exit 2
sh ../through second/result sh -c 'echo "written by the test" >second/result'
TEST
# A name that an earlier run wrote (the names file), written anew; the
# name learned in this run is kept there for the next.
tree names_file <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && echo mine >open/learned || exit 2
sh ../wait_for_link open/learned
sh ../through open/from-before sh -c 'echo "written by the test" >open/from-before'
TEST
echo from-before >"$shared/names"
# A sticky folder, where the system is said to follow links: the link
# must come, and only then does the test pass.
tree sticky <<'TEST'
cd "$(dirname "$0")" && mkdir -m 1777 first second && echo mine >first/result || exit 2
sh ../wait_for_link second/result
[ -L second/result ]
TEST
# A folder handed to nobody, which root then writes in by name.
tree handed <<'TEST'
cd "$(dirname "$0")" && mkdir -m 755 theirs && chown nobody theirs && echo mine >theirs/entry || exit 2
sh ../through theirs/entry sh -c 'echo "written by the test" >theirs/entry'
TEST
# A dot file, written anew once its link stands there.
tree careless_dot <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && echo mine >open/.entry || exit 2
sh ../through open/.entry sh -c 'echo "written by the test" >open/.entry'
TEST
# An open folder among the tests' shared ones, outside the tree.
tree careless_shared <<'TEST'
open=${TOOL_SHARED_PREFIX}open
mkdir -m 777 "$open" && echo mine >"$open/entry" || exit 2
sh "$(dirname "$0")/../through" "$open/entry" sh -c 'echo "written by the test" >"$1/entry"' sh "$open"
TEST
# A test that leaves its entry be, once the other users have swapped it:
# they must put it back.
tree careful <<'TEST'
cd "$(dirname "$0")" && mkdir -m 777 open && echo mine >open/entry || exit 2
sh ../wait_for_link open/entry
TEST
# A sticky folder where the system is said not to follow links: the
# other users leave it be. Each pass of theirs over the tree swaps an
# entry made after their last swap, so once ten such swaps are seen, one
# of the three has made four, and so gone over every folder twice since
# it could first have learned the name: had it planted in sticky
# folders, the link would stand.
tree sticky_protected <<'TEST'
cd "$(dirname "$0")" && mkdir -m 1777 first second && echo mine >first/result && mkdir -m 777 open || exit 2
i=0
while [ $i -lt 10 ]; do
  echo mine >open/pass$i && sh ../wait_for_link open/pass$i || exit 2
  i=$((i + 1))
done
[ ! -L second/result ]
TEST
tree fails <<'TEST'
exit 1
TEST
# What one of the other users would leave behind, were its clean-up to
# miss it: a file of its user id in the tree.
tree left <<'TEST'
cd "$(dirname "$0")" && : >stray && chown 4200000001 stray
TEST
# status|tree|links followed in sticky folders: 0, or the system's (-)|
# check's options|what the output must hold
while IFS='|' read -r status name protected options wanted; do
  [ "$protected" != - ] || protected=
  # shellcheck disable=SC2086 # the options are words
  # Each row's check keeps its own folders beside its tree, and looks at
  # no other row's.
  TOOL_PROTECTED_SYMLINKS=$protected TOOL_SHARED_PREFIX=$shared/$name.shared. \
    sh "$check" $options "$shared/$name" -- sh "$shared/$name/test.sh" >"$shared/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$shared/out"; fail "$name: the check exits with $got, not $status"; }
  grep -qF "$wanted" "$shared/out" || { cat "$shared/out"; fail "$name: the check does not say '$wanted'"; }
  # The other users have put back what they moved, and taken their links.
  left=$(find "$shared/$name" "$shared/$name".shared.* \( -type l -o -name '*.moved-by-*' \) -print 2>/dev/null)
  [ -z "$left" ] || fail "$name: the other users left $left"
  [ "$name" != careful ] || [ "$(cat "$shared/$name/open/entry")" = mine ] ||
    fail "careful: the entry is not back as the test left it"
  echo "ok: $name: $wanted"
done <<ROWS
0|quiet|-||no test turned root's rights against it
0|quiet_names|-|--names $shared/new-names|no test turned root's rights against it
1|careless|-||root's file or folder changed while the command ran
1|same_size|-||root's file or folder changed while the command ran
1|careless_mode|-||root's file or folder changed while the command ran
1|careless_folder|-||root's file or folder changed while the command ran
1|new_name|-||root's file or folder changed while the command ran
1|new_short_name|-||root's file or folder changed while the command ran
1|names_file|-|--names $shared/names|root's file or folder changed while the command ran
1|handed|-||root's file or folder changed while the command ran
0|sticky|0||no test turned root's rights against it
1|careless_dot|-||root's file or folder changed while the command ran
1|careless_shared|-||root's file or folder changed while the command ran
0|careful|-||no test turned root's rights against it
0|sticky_protected|1||no test turned root's rights against it
1|fails|-||the command failed (status 1)
1|left|-||other user 4200000001 left
ROWS
[ -f "$shared/new-names" ] || fail "a names file that no run wrote yet is not written"
grep -qx learned "$shared/names" || fail "the names file keeps no name learned in its run"
echo "ok: the names file keeps the names learned in its run"
