#!/bin/sh
# report_skips.sh on test logs written here in CTest's form: each way a
# test says that it did not check something (a script's SKIP line, a
# GoogleTest skip and its message, a "not checked" row) is a line of the
# report, a listing or a tree without results is one too, and a log where
# every check ran gives none.
#
# usage: check_report_skips.sh
set -u
report=$(cd "$(dirname "$0")" && pwd)/report_skips.sh
. "$(dirname "$0")/lib.sh"
make_work

# log TREE TEST OUTPUT: TREE's last test log holds a run of TEST that
# printed OUTPUT.
log() {
  mkdir -p "$work/$1/Testing/Temporary"
  cat >"$work/$1/Testing/Temporary/LastTest.log" <<LOG
Start testing: Dec 26 06:42 UTC
----------------------------------------------------------
1/1 Testing: $2
1/1 Test: $2
Command: "/usr/bin/sh" "check.sh"
Directory: /build/tests
"$2" start time: Dec 26 06:42 UTC
Output:
----------------------------------------------------------
$3
<end of output>
Test time =   0.12 sec
----------------------------------------------------------
Test Passed.
LOG
}
# row WHY WANT TREE...: the report on the trees is WANT.
row() {
  why=$1 want=$2
  shift 2
  got=$(cd "$work" && sh "$report" "$@" 2>&1)
  [ "$got" = "$want" ] || fail "$why: reported '$got', wanted '$want'"
  echo "ok: $why"
}

log clean unit.all "ok: every row
[  PASSED  ] 3 tests."
row "a run where every check ran" "" clean
log script acceptance.disk "SKIP: mounting needs root"
row "a script's SKIP line" "script: acceptance.disk: skipped: mounting needs root" script
log gtest unit.Reads "[ RUN      ] Reads.AsNobody
tests/regular_file_test.cpp:105: Skipped
only root becomes nobody

[  SKIPPED ] Reads.AsNobody (0 ms)"
row "a GoogleTest skip, with its message" "gtest: unit.Reads: skipped: only root becomes nobody" gtest
log row packaging.rpm "ok: installs
not checked: rpmlint is not installed"
row "a row a passing test left out" "row: packaging.rpm: not checked: rpmlint is not installed" row
# Two tests in one log: a GoogleTest skip that ends the first test's
# output is the first's, and the second's lines are not taken for it.
log two unit.First "tests/a.cpp:1: Skipped
"
mv "$work/two/Testing/Temporary/LastTest.log" "$work/first.log"
log two acceptance.second "SKIP: the second's own reason"
cat "$work/first.log" "$work/two/Testing/Temporary/LastTest.log" >"$work/both.log"
mv "$work/both.log" "$work/two/Testing/Temporary/LastTest.log"
row "each skip is its own test's, the next test's lines none" "two: unit.First: skipped: 
two: acceptance.second: skipped: the second's own reason" two
mkdir -p "$work/listing/Testing/Temporary"
printf 'Start testing: Dec 26 06:42 UTC\nEnd testing: Dec 26 06:42 UTC\n' \
  >"$work/listing/Testing/Temporary/LastTest.log"
row "a listing, which ran no test" "listing: no results: its last ctest run ran no test" listing
mkdir "$work/none"
row "a tree that ran no test" "none: no results: its last ctest run ran no test" none
row "every tree given, in order" "none: no results: its last ctest run ran no test
script: acceptance.disk: skipped: mounting needs root" none clean script
echo "report_skips.sh reports each check that did not run"
