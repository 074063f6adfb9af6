#!/bin/sh
# Runs a Windows program under Wine, as the tests' emulator. Wine now and
# then fails to start a program at all, before the program has run or
# written anything: its launcher ("ShellExecuteEx failed"), or its loader,
# when address space layout randomization has put something where Windows
# keeps the shared user data ("failed to map the shared user data", status
# 1, about one start in a few thousand here; Debian's Wine has no
# preloader to reserve that place). Wine reports the loader's failure on
# its "virtual" channel's errors, which are on for that; such a start is
# tried again, up to three times in all. Anything else, a crash among it,
# is the program's own outcome, and what Wine said is shown. Standard
# output passes straight through, so that a console stays a console;
# standard error is held and written after.
#
# A program runs under the loader of its own width: a loader of the other
# width starts it as a second process, and returns 0 when that process dies
# by a signal, so a killed run would look like a success. A command that is
# no program file (cmd, msiexec, reg) runs under the loader of the prefix's
# width (WINEARCH), as Windows of that width runs its own. What such a
# command starts in turn is a process of Wine's own, whose death by a
# signal Wine tells its parent as exit code 0: through cmd, a death shows
# only in the output.
#
# usage: cmake/wine/run.sh WINE PROGRAM [ARG...]
set -u
wine=$1
shift
# The machine field of the PE header: 8664 for x86-64, 014c for x86.
machine=
if [ -f "$1" ] && [ "$(od -An -c -N2 "$1" | tr -d ' ')" = MZ ]; then
  pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')
elif [ "${WINEARCH-}" = win64 ]; then
  machine=8664
else
  machine=014c
fi
# Debian keeps the loaders of both widths here (a test puts stand-ins in
# their place with WINE_LOADERS).
loaders=${WINE_LOADERS:-/usr/lib/wine}
case $machine in
8664) [ ! -x "$loaders/wine64" ] || wine=$loaders/wine64 ;;
014c) [ ! -x "$loaders/wine" ] || wine=$loaders/wine ;;
esac
err=$(mktemp) || exit 2
trap 'rm -f "$err"' EXIT
# Wine's own errors on the channel that tells a start that failed, beside
# whatever debug channels the caller chose.
WINEDEBUG=${WINEDEBUG:+$WINEDEBUG,}err+virtual
export WINEDEBUG
try=1
while :; do
  "$wine" "$@" 2>"$err"
  status=$?
  if [ "$status" -ne 0 ] && [ "$try" -lt 3 ] &&
    grep -q -e 'ShellExecuteEx failed' -e 'failed to map the shared user data' "$err"; then
    try=$((try + 1))
    continue
  fi
  cat "$err" >&2
  exit "$status"
done
