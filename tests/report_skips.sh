#!/bin/sh
# Lists what the test runs of the build trees given did not check, each
# with its reason, as the tests said it in their output: a script's
# "SKIP: ..." (with status 77, which CTest counts as skipped), GoogleTest's
# GTEST_SKIP() and its message, and the rows that a passing test left out
# ("not checked: ..."). Reads each tree's last test log; prints nothing
# when every check ran. A log of no test run (a listing, ctest -N), or a
# tree with none, is itself a line: its tests' results are not there.
#
# usage: report_skips.sh BUILD_DIR...
set -u
for tree; do
  log=$tree/Testing/Temporary/LastTest.log
  if ! grep -q '^Test time = ' "$log" 2>/dev/null; then
    echo "$(basename "$tree"): no results: its last ctest run ran no test"
    continue
  fi
  awk -v tree="$(basename "$tree")" '
    /^[0-9]+\/[0-9]+ Test: / { test = $3; gtest_skip = 0; next }
    gtest_skip { printf "%s: %s: skipped: %s\n", tree, test, $0; gtest_skip = 0; next }
    /^SKIP: / { printf "%s: %s: skipped: %s\n", tree, test, substr($0, 7); next }
    /: Skipped$/ { gtest_skip = 1; next }
    /^not checked: / { printf "%s: %s: %s\n", tree, test, $0 }
  ' "$log"
done
