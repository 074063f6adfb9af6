#!/bin/sh
# The reopen through /proc/self/fd never waits, and reads only what it
# looked at: when the entry comes to lead to a FIFO with no writer between
# the look and the open (swap_at_reopen.so makes it so), the open returns
# at once, the FIFO is not read, and the user dirs are located with an
# empty path line. A reopen that waited would hold the test up until its
# timeout.
#
# usage: swapped_reopen.sh DIR INTERPOSER PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 interposer=$2 program=$3
rm -rf "$dir" && mkdir -p "$dir/home/.config" "$dir/home/Documents" "$dir/set" || exit 2
echo "XDG_DOCUMENTS_DIR=\"$dir/set\"" >"$dir/home/.config/user-dirs.dirs"
mkfifo "$dir/fifo" || exit 2
out=$(env -i HOME="$dir/home" LD_PRELOAD="$interposer" SWAP_FIFO="$dir/fifo" \
  "$program" 5 2>"$dir/err")
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$dir/err")"
[ ! -s "$dir/err" ] || fail "standard error: $(cat "$dir/err")"
[ "$out" = CSIDL_PERSONAL ] || fail "printed '$out', wanted the name and an empty path line"
echo "a FIFO swapped in before the reopen: opened without waiting, not read"
rm -rf "$dir"
