#!/bin/sh
# expect.sh on commands whose output is known: each row says what
# expect.sh is given and whether it must pass (0) or fail (1), so that
# every check it makes fails on the fault it is there for.
#
# usage: check_expect.sh
set -u
expect=$(cd "$(dirname "$0")" && pwd)/expect.sh
. "$(dirname "$0")/../lib.sh"
make_work
printf 'one\ntwo\n' >"$work/lines"

# row WANT WHY ARG...: expect.sh ARG... exits with WANT.
row() {
  want=$1 why=$2
  shift 2
  out=$(sh "$expect" "$@" 2>&1)
  status=$?
  [ "$status" -eq "$want" ] || fail "$why: expect.sh gave $status, wanted $want: $out"
  # A failure says why, as fail does.
  [ "$want" -eq 0 ] || case $out in FAIL:*) ;; *) fail "$why: no FAIL line: $out" ;; esac
  echo "ok: $why"
}

row 0 "the status and lines wanted" 3 -l one -e -m 't.o' -- sh -c 'printf "one\n\ntwo\n"; exit 3'
row 1 "another exit status" 0 -- sh -c 'exit 1'
row 1 "a status of 0 where another is wanted" 1 -- true
row 1 "anything on standard error" 0 -- sh -c 'echo oops >&2'
row 1 "standard error checked under --stdout full too" --stdout full 1 -- sh -c 'echo x; echo oops >&2; exit 1'
row 1 "a last line without its line feed" 0 -l one -- printf one
row 1 "more output, its last line without a line feed" 0 -l one -- printf 'one\ntwo'
row 1 "one line where there should be none" 0 -- echo one
row 0 "no output where none is wanted" 0 -- true
row 1 "a line that differs" 0 -l one -- echo once
row 1 "a line missing" 0 -l one -l two -- echo one
row 1 "an empty line missing" 0 -l one -e -- echo one
row 1 "more output than expected" 0 -l one -- printf 'one\ntwo\n'
row 1 "a line that is not empty where an empty one is wanted" 0 -e -- echo x
row 0 "the lines of a file" 0 -f "$work/lines" -- cat "$work/lines"
row 1 "lines other than the file's" 0 -f "$work/lines" -- printf 'one\nthree\n'
# -l and -f take their lines as they stand, not as patterns.
printf 'a.c\n' >"$work/pattern"
row 1 "a file's line read as a pattern" 0 -f "$work/pattern" -- echo abc
row 1 "a line read as a pattern" 0 -l 'a.c' -- echo abc
row 1 "a match of part of the line only" 0 -m 'tw' -- echo two
row 1 "a match of another line" 0 -l one -m 'one' -- printf 'one\ntwo\n'
row 0 "CR LF where it is wanted" --crlf 0 -l one -- printf 'one\r\n'
row 1 "LF alone where CR LF is wanted" --crlf 0 -l one -- printf 'one\n'
row 1 "CR LF where it is not wanted" 0 -l one -- printf 'one\r\n'
row 0 "a write to a full disk, with the status wanted" --stdout full 1 -- sh -c 'echo x 2>/dev/null || exit 1'
echo "expect.sh fails each fault it checks for"
