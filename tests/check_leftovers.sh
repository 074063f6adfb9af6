#!/bin/sh
# tools/checks/leftovers.sh, tools/test's check that a run leaves nothing
# behind, on a work tree, HOME and TMPDIR of its own: record, then one
# leftover a row, then compare, which must pass on none and fail, naming
# it, on each: a file in the sources (at the top, deep down, a dot file),
# a file in HOME, a file or folder of this user's in TMPDIR, a shared
# folder of the tests; what lies in build/ or .git/ is no leftover.
#
# usage: check_leftovers.sh
set -u
. "$(dirname "$0")/lib.sh"
leftovers=$(cd "$(dirname "$0")/../tools/checks" && pwd)/leftovers.sh
make_work
# The shared folders in a folder of this test's own, where no other test
# that runs beside it makes one.
TOOL_SHARED_PREFIX=$work/shared.
export TOOL_SHARED_PREFIX
tree=$work/tree
mkdir -p "$tree/src/deep" "$tree/build" "$tree/.git" "$tree/tests" "$work/tmp" || exit 2
cp "$(dirname "$0")/lib.sh" "$tree/tests/lib.sh" || exit 2
echo code >"$tree/src/deep/a.cpp"

# status|leftover (a command run in the tree)|what compare must name
while IFS='|' read -r status leftover named; do
  rm -rf "${work:?}/home" "$work/state" && mkdir "$work/home" || exit 2
  (cd "$tree" && HOME=$work/home TMPDIR=$work/tmp sh "$leftovers" record "$work/state") ||
    fail "record fails"
  (cd "$tree" && HOME=$work/home TMPDIR=$work/tmp eval "$leftover") || fail "cannot leave: $leftover"
  (cd "$tree" && HOME=$work/home TMPDIR=$work/tmp sh "$leftovers" compare "$work/state") >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$leftover: compare exits with $got, not $status"; }
  [ -z "$named" ] || grep -qF "$named" "$work/out" || { cat "$work/out"; fail "$leftover: compare names no '$named'"; }
  [ "$status" = 1 ] || [ ! -s "$work/out" ] || { cat "$work/out"; fail "$leftover: compare says something"; }
  # The leftover goes, for the next row.
  (cd "$tree" && rm -rf new.txt src/deep/new.h tests/new.sh src/made .hidden "$work/home/.cache" "$work/tmp"/*)
done <<'ROWS'
0|:|
0|echo more >>src/deep/a.cpp|
0|touch build/made .git/index|
1|touch new.txt|the tests wrote into the sources: ./new.txt
1|touch src/deep/new.h|./src/deep/new.h
1|touch tests/new.sh|./tests/new.sh
1|mkdir src/made|./src/made
1|touch .hidden|./.hidden
1|mkdir "$HOME/.cache"|the tests wrote into HOME
1|touch "$TMPDIR/left"|left in
1|mkdir "$TMPDIR/dir"|dir
ROWS
# A shared folder of the tests, which lies apart from TMPDIR.
shared_prefix=$TOOL_SHARED_PREFIX
rm -rf "${work:?}/home" "$work/state" && mkdir "$work/home" || exit 2
(cd "$tree" && HOME=$work/home TMPDIR=$work/tmp sh "$leftovers" record "$work/state") || fail "record fails"
make_shared
(cd "$tree" && HOME=$work/home TMPDIR=$work/tmp sh "$leftovers" compare "$work/state") >"$work/out" 2>&1 &&
  fail "compare passes a shared folder left"
grep -qF "shared folders: $shared" "$work/out" || { cat "$work/out"; fail "compare names no $shared"; }
# What it is asked to do must be record or compare, with STATE alone.
for words in "other $work/state" "record $work/state more"; do
  # shellcheck disable=SC2086 # the words are words
  (cd "$tree" && HOME=$work/home TMPDIR=$work/tmp sh "$leftovers" $words) >"$work/out" 2>&1
  [ $? -eq 2 ] && grep -q '^usage: ' "$work/out" || { cat "$work/out"; fail "'$words' does not stop with the usage"; }
done
# A compare without a record is no pass.
(cd "$tree" && HOME=$work/home TMPDIR=$work/tmp sh "$leftovers" compare "$work/no-record") >"$work/out" 2>&1
[ $? -eq 2 ] || { cat "$work/out"; fail "compare without a record does not stop with status 2"; }
echo "ok: leftovers.sh finds each kind of leftover, and nothing where none is left"
