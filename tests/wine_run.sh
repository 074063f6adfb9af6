#!/bin/sh
# Runs a Windows program under Wine, as the tests' emulator. Wine's launcher
# now and then fails to start a program at all ("ShellExecuteEx failed"),
# before the program has run or written anything; such a start is tried
# again, up to three times in all. Anything else, a crash among it, is the
# program's own outcome. Standard output passes straight through, so that a
# console stays a console; standard error is held and written after.
#
# usage: wine_run.sh WINE PROGRAM [ARG...]
set -u
err=$(mktemp) || exit 2
trap 'rm -f "$err"' EXIT
try=1
while :; do
  "$@" 2>"$err"
  status=$?
  if [ "$status" -ne 0 ] && [ "$try" -lt 3 ] && grep -q 'ShellExecuteEx failed' "$err"; then
    try=$((try + 1))
    continue
  fi
  cat "$err" >&2
  exit "$status"
done
