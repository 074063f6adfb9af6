#!/bin/sh
# A lookup and the usage listing run within a 16 KiB stack: the buffers of
# a lookup are not on the stack. Each runs many times, since where the
# stack starts in its pages differs from run to run, and must give what
# it gives with the usual stack. The lookups read a user-dirs.dirs.
#
# usage: small_stack.sh DIR PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 program=$2
make_work
rm -rf "$dir"
mkdir -p "$dir/home/.config" "$dir/home/Papers" || exit 2
echo 'XDG_DOCUMENTS_DIR="$HOME/Papers"' >"$dir/home/.config/user-dirs.dirs"
for args in "" 5 0x8005 0x8017; do
  # shellcheck disable=SC2086
  env -i HOME="$dir/home" XDG_DATA_DIRS="$dir/share" "$program" $args >"$work/want" 2>&1 ||
    fail "'$args' fails with the usual stack"
  run=1
  while [ "$run" -le 40 ]; do
    # shellcheck disable=SC2086
    env -i HOME="$dir/home" XDG_DATA_DIRS="$dir/share" \
      sh -c 'ulimit -s 16 && exec "$@"' sh "$program" $args >"$work/got" 2>&1
    status=$?
    [ "$status" -eq 0 ] || fail "'$args' under a 16 KiB stack, run $run: status $status"
    cmp -s "$work/want" "$work/got" || fail "'$args' under a 16 KiB stack, run $run: other output"
    run=$((run + 1))
  done
done
echo "the usage and three lookups, 40 times each, within a 16 KiB stack"
