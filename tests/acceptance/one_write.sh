#!/bin/sh
# The whole output leaves in one write(2): the usage, a folder, and a
# folder whose path is as long as a path can be. So runs that write into
# one pipe at once never mix their lines (a pipe keeps a write of up to
# PIPE_BUF, 4096 bytes, whole; a longer one may be split, but still never
# into another run's lines, since each run writes once). record_writes.so
# notes each write.
#
# usage: one_write.sh DIR INTERPOSER PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 interposer=$2 program=$3
rm -rf "$dir" && mkdir -p "$dir" || exit 2

# row WHY BYTES HOME ARG...: the run writes BYTES bytes, in one write.
row() {
  why=$1 bytes=$2 home=$3
  shift 3
  rm -f "$dir/log"
  env -i HOME="$home" LD_PRELOAD="$interposer" WRITES_LOG="$dir/log" \
    "$program" "$@" >"$dir/out" 2>"$dir/err"
  [ ! -s "$dir/err" ] || fail "$why: standard error: $(cat "$dir/err")"
  [ "$(wc -c <"$dir/out")" -eq "$bytes" ] || fail "$why: $(wc -c <"$dir/out") bytes, wanted $bytes"
  [ "$(cat "$dir/log")" = "$bytes" ] || fail "$why: the writes were $(tr '\n' ' ' <"$dir/log")"
  echo "ok: $why"
}

# Every home lies in DIR, whatever the machine has elsewhere.
usage_bytes=$(env -i "$program" | wc -c)
row "the usage" "$usage_bytes" "$dir/home"
# The name line is empty: 1 byte, then the path and its line feed.
row "a folder" $((${#dir} + 19)) "$dir/home/u" 0x4005
# The longest path that the path buffer holds, 4095 bytes, as the home;
# its name line is empty.
long=$dir/$(printf '%*s' $((4094 - ${#dir})) '' | tr ' ' h)
row "the longest path" 4097 "$long" 0x4028
rm -rf "$dir"
