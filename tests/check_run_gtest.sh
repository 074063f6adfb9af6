#!/bin/sh
# run_gtest.sh on stand-ins for a GoogleTest program: it passes only a run
# with status 0, a closing PASSED line and no FAILED line, and fails a run
# that Wine reported a crash of, whatever the status; the PASSED line is
# matched whole.
#
# usage: check_run_gtest.sh
set -u
run=$(cd "$(dirname "$0")" && pwd)/run_gtest.sh
. "$(dirname "$0")/lib.sh"
make_work

passed='[==========] 2 tests from 1 test suite ran. (0 ms total)
[  PASSED  ] 2 tests.'
# row WANT WHY STATUS OUT [ERR]: a program that prints OUT, and ERR on
# standard error, and exits with STATUS; run_gtest.sh must exit with WANT.
row() {
  want=$1 why=$2
  printf '%s\n' "$4" >"$work/out"
  printf '%s' "${5-}" >"$work/err"
  got=$(sh "$run" sh -c 'cat "$1"; cat "$2" >&2; exit "$3"' program "$work/out" "$work/err" "$3" 2>&1)
  status=$?
  [ "$status" -eq "$want" ] || fail "$why: run_gtest.sh gave $status, wanted $want: $got"
  # What the program wrote is shown as it is.
  case $got in *"$4"*) ;; *) fail "$why: the program's output is not shown: $got" ;; esac
  echo "ok: $why"
}

row 0 "a clean run" 0 "$passed"
row 0 "a clean run of one test" 0 '[  PASSED  ] 1 test.'
row 1 "a run with no closing PASSED line" 0 '[==========] 0 tests from 0 test suites ran.'
row 1 "a run that ran no test" 0 ''
row 1 "a failed test beside the PASSED line" 0 "$passed
[  FAILED  ] 1 test, listed below:"
row 1 "a status other than 0" 1 "$passed"
row 1 "a crash that Wine's debugger reported, status 0" 0 "$passed" 'wine: Unhandled page fault on read access to 00000000 at address 00401000
'
row 1 "a crash on standard output, status 0" 0 "$passed
wine: Unhandled exception 0xc0000005 in thread 24"
row 1 "an illegal instruction that Wine reported, status 0" 0 "$passed" 'wine: Unhandled illegal instruction at address 00401000
'
row 1 "Wine's debugger started, status 0" 0 "$passed" 'starting debugger...
'
row 0 "a closing line that ends in CR LF, as on Windows" 0 "$(printf '[  PASSED  ] 2 tests.\r')"
row 1 "a PASSED line that counts no tests" 0 '[  PASSED  ] tests.'
row 1 "a PASSED line that goes on" 0 '[  PASSED  ] 2 tests. 1 FAILED TEST'
row 1 "a PASSED line not at the start of its line" 0 'note: [  PASSED  ] 2 tests.'
echo "run_gtest.sh passes only a clean run"
