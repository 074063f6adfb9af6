#!/bin/sh
# Runs a GoogleTest program whole, as CTest runs one that it cannot list
# (a Windows one under Wine, an aarch64 one under qemu), and passes only on
# a clean run: exit status 0, GoogleTest's closing "[  PASSED  ]" line, no
# "[  FAILED  ]" line, and no crash report from Wine, whose debugger may
# leave the exit status at 0 after a crash. The output is shown as it is.
#
# usage: run_gtest.sh COMMAND [ARG...]
set -u
. "$(dirname "$0")/lib.sh"
make_work
"$@" >"$work/out" 2>"$work/err"
status=$?
cat "$work/out"
cat "$work/err" >&2
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -q '^\[  FAILED  \]' "$work/out"; then fail "a test failed"; fi
if grep -Eq 'Unhandled (exception|page fault|illegal instruction)|starting debugger' \
  "$work/out" "$work/err"; then
  fail "the program crashed"
fi
# The closing line whole, as GoogleTest writes it (with a CR on Windows).
cr=$(printf '\r')
grep -Eq "^\[  PASSED  \] [0-9]+ tests?\.$cr?\$" "$work/out" || fail "no closing PASSED line"
exit 0
