#!/bin/sh
# Appends the command's output to a log on a file system with room for
# only part of it, and wants the run to fail, with nothing on standard
# error: the log then ends in a cut line, which a script must not take for
# an answer.
#
# usage: full_disk.sh DIR -- COMMAND [ARG...]
#
# DIR is made and a one-page tmpfs mounted on it for the run: as root, or
# else as root of a user and mount namespace of the run's own.
set -u
. "$(dirname "$0")/../lib.sh"
as_namespace_root "a write cut short by a full disk, which needs a mount" --mount -- "$@"
dir=$1
shift
require_double_dash "$@"
shift

mkdir -p "$dir" || exit 2
mount -t tmpfs -o size=4k,mode=0700 tmpfs "$dir" 2>/dev/null ||
  fail "no tmpfs can be mounted on $dir"
at_exit 'umount "$dir"'

# The page, less 8 bytes: the name line alone, 15 bytes, does not fit.
room=8
head -c $((4096 - room)) /dev/zero >"$dir/log" || exit 2
"$@" >>"$dir/log" 2>"$dir/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, wanted 1"; exit 1; }
[ ! -s "$dir/err" ] || { echo "FAIL: standard error: $(head -c 500 "$dir/err")"; exit 1; }
[ "$(wc -c <"$dir/log")" -eq 4096 ] ||
  { echo "FAIL: the write was not cut short: $(wc -c <"$dir/log") bytes"; exit 1; }
exit 0
