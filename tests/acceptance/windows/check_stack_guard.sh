#!/bin/sh
# Under Wine: the stack guard of the program's own is random, not the same
# from run to run and not the fixed fallback, and an overrun ends the
# process with STATUS_STACK_BUFFER_OVERRUN (0xC0000409, whose low byte is
# the exit status that Wine gives), writing nothing. A 64-bit guard is
# random in all of its 8 bytes: its high half too differs from run to run.
#
# usage: check_stack_guard.sh PROBE BITS -- WINE...
set -u
probe=$1 bits=$2
shift 3
first=$("$@" "$probe" guard | tr -d '\r')
second=$("$@" "$probe" guard | tr -d '\r')
case $first in
"" | 0 | ff0a0000) echo "FAIL: the guard is '$first', not random"; exit 1 ;;
esac
[ "$first" != "$second" ] || { echo "FAIL: the guard is $first in two runs"; exit 1; }
# The high 4 bytes of a guard printed in hexadecimal without leading zeros.
high() {
  v=$1
  while [ ${#v} -lt 16 ]; do v=0$v; done
  echo "${v%????????}"
}
if [ "$bits" -eq 64 ] && [ "$(high "$first")" = "$(high "$second")" ]; then
  echo "FAIL: the guard's high half is $(high "$first") in two runs ($first, $second)"
  exit 1
fi
# 16 bytes fit; 80 overrun the buffer and the guard behind it.
fits=$("$@" "$probe" smash 16 2>&1) ||
  { echo "FAIL: 16 bytes in a buffer of 16 failed: $fits"; exit 1; }
out=$("$@" "$probe" smash 80 2>&1)
status=$?
[ "$status" -eq 9 ] || { echo "FAIL: an overrun gave exit status $status, wanted 9 (0xC0000409)"; exit 1; }
[ -z "$out" ] || { echo "FAIL: an overrun wrote: $out"; exit 1; }
exit 0
