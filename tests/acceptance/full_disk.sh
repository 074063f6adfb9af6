#!/bin/sh
# Appends the command's output to a log on a file system with room for
# only part of it, and wants the run to fail, with nothing on standard
# error: the log then ends in a cut line, which a script must not take for
# an answer.
#
# usage: full_disk.sh DIR -- COMMAND [ARG...]
#
# DIR is made and a one-page tmpfs mounted on it for the run; without root
# it skips (77).
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1
shift
dashdash "$@"
shift
[ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a small file system needs root"; exit 77; }

mkdir -p "$dir" || exit 2
mount -t tmpfs -o size=4k,mode=0700 tmpfs "$dir" 2>/dev/null ||
  { echo "SKIP: no tmpfs can be mounted here"; exit 77; }
trap 'umount "$dir"' EXIT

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
