#!/bin/sh
# Runs a command and checks its exit status, the lines it writes on standard
# output and that it writes nothing on standard error.
#
# usage: expect.sh [--crlf] [--stdout full|closed|gone|limited] STATUS [EXPECTATION...] -- COMMAND [ARG...]
#
#   -l LINE   the next line is exactly LINE
#   -e        the next line is empty
#   -m ERE    the next line matches the extended regular expression ERE whole
#   -f FILE   the next lines are the lines of FILE
#
# No expectation means no output at all. --crlf wants every line to end in a
# carriage return and a line feed. --stdout runs the command with standard
# output on /dev/full, closed, on a pipe whose reader has already gone, or
# appended to a file a few bytes short of the file-size limit (ulimit -f),
# which a signal must not end the run for; then only the status and
# standard error are checked.
set -u
. "$(dirname "$0")/../lib.sh"

crlf=no
stdout='file'
while :; do
  case $1 in
  --crlf) crlf=yes; shift ;;
  --stdout) stdout=$2; shift 2 ;;
  *) break ;;
  esac
done
want_status=$1
shift

make_work
: >"$work/expected"
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
  -e) echo l >>"$work/expected"; shift; continue ;;
  -l) printf 'l%s\n' "$2" >>"$work/expected" ;;
  -m) printf 'm%s\n' "$2" >>"$work/expected" ;;
  -f) sed 's/^/l/' "$2" >>"$work/expected" ;;
  *) echo "expect.sh: unknown expectation $1"; exit 2 ;;
  esac
  shift 2
done
[ $# -gt 0 ] || { echo "expect.sh: no -- before the command"; exit 2; }
shift

dump_on_fail --bytes "$work/out" --text "$work/err"

: >"$work/out"
case $stdout in
file) "$@" >"$work/out" 2>"$work/err"; status=$? ;;
full) "$@" >/dev/full 2>"$work/err"; status=$? ;;
closed) "$@" >&- 2>"$work/err"; status=$? ;;
gone)
  # A FIFO opened for reading and writing lends a reader while its write
  # end is opened without blocking; once that is closed, no reader is left.
  mkfifo "$work/pipe" || exit 2
  # shellcheck disable=SC2094 # one FIFO, both ends opened on purpose
  exec 5<>"$work/pipe" 6>"$work/pipe" 5<&-
  "$@" >&6 2>"$work/err"; status=$?
  exec 6>&- ;;
limited)
  # 512-byte blocks: one, less 4 bytes already written. No core file of a
  # run that the signal kills.
  head -c 508 /dev/zero >"$work/limited" || exit 2
  (ulimit -c 0; ulimit -f 1 && exec "$@" >>"$work/limited" 2>"$work/err"); status=$? ;;
*) echo "expect.sh: unknown --stdout $stdout"; exit 2 ;;
esac

[ "$status" = "$want_status" ] || fail "exit status $status, wanted $want_status"
[ ! -s "$work/err" ] || fail "standard error is not empty"
[ "$stdout" = file ] || exit 0

if [ -s "$work/out" ] && [ "$(tail -c 1 "$work/out" | od -An -c | tr -d ' ')" != '\n' ]; then
  fail "the output does not end in a line feed"
fi

cr=$(printf '\r')
n=0
exec 3<"$work/expected" 4<"$work/out"
while IFS= read -r want <&3; do
  n=$((n + 1))
  IFS= read -r got <&4 || fail "line $n is missing"
  if [ "$crlf" = yes ]; then
    case $got in
    *"$cr") got=${got%"$cr"} ;;
    *) fail "line $n does not end in CR LF" ;;
    esac
  fi
  kind=${want%"${want#?}"}
  want=${want#?}
  case $kind in
  l) [ "$got" = "$want" ] || fail "line $n is '$got', wanted '$want'" ;;
  m) printf '%s\n' "$got" | grep -Eqx -e "$want" ||
    fail "line $n is '$got', wanted a match of '$want'" ;;
  esac
done
if IFS= read -r got <&4; then
  fail "more output than expected, from line $((n + 1)): '$got'"
fi
exit 0
