#!/bin/sh
# Runs a Windows program under its emulator at the file-size limit, where
# Wine's write kills it by SIGXFSZ, and wants to see that death: status
# 153 (128 + 25), not the 0 of a run that went well. What the shells say
# of the death on standard error does not count.
#
# usage: death_is_seen.sh COMMAND [ARG...]
set -u
. "$(dirname "$0")/../../lib.sh"
make_work
head -c 508 /dev/zero >"$work/out" || exit 2
(ulimit -c 0; ulimit -f 1 && exec "$@" >>"$work/out" 2>/dev/null) 2>/dev/null
status=$?
[ "$status" -eq 153 ] || { echo "FAIL: exit status $status, wanted 153"; exit 1; }
echo "the death by SIGXFSZ is seen"
