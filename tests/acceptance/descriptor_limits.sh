#!/bin/sh
# Out of descriptors, a lookup that reads user-dirs.dirs is a failed run,
# never the default path. The file sets the documents folder elsewhere
# than its default, and both are there. Under `ulimit -n` from 3 up, and
# again with descriptors inherited from the parent filling what the limit
# leaves, each run prints the folder that the file sets with status 0, or
# nothing with status 1; and from some limit on, the first.
#
# usage: descriptor_limits.sh DIR -- [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1
shift
dashdash "$@"
shift
make_work
rm -rf "$dir"
mkdir -p "$dir/home/.config" "$dir/home/Documents" "$dir/set" || exit 2
echo "XDG_DOCUMENTS_DIR=\"$dir/set\"" >"$dir/home/.config/user-dirs.dirs"
right=$(printf 'CSIDL_PERSONAL\n%s\n.0' "$dir/set")

# run LIMIT INHERITED COMMAND...: the output and status (after a dot) of a
# lookup under that limit, with that many descriptors from 3 on left open.
run() {
  (
    limit=$1 fd=3 end=$((3 + $2))
    shift 2
    exec 2>"$work/err"
    while [ "$fd" -lt "$end" ]; do
      eval "exec $fd</dev/null"
      fd=$((fd + 1))
    done
    ulimit -n "$limit" && exec env -i HOME="$dir/home" "$@" 5
  )
  echo ".$?"
}

answered_at=
for inherited in 0 3; do
  limit=$((3 + inherited))
  while [ "$limit" -le $((16 + inherited)) ]; do
    got=$(run "$limit" "$inherited" "$@")
    # A dynamic program's loader needs a descriptor of its own to start.
    if [ "$got" = .127 ] && grep -q 'error while loading shared libraries' "$work/err"; then
      limit=$((limit + 1))
      continue
    fi
    [ ! -s "$work/err" ] || fail "limit $limit, $inherited inherited: standard error: $(cat "$work/err")"
    case $got in
    "$right") answered_at="$answered_at $limit" && break ;;
    .1) ;;
    *) fail "limit $limit, $inherited inherited: got '$got', wanted the set folder or status 1 and nothing" ;;
    esac
    limit=$((limit + 1))
  done
  [ "$limit" -le $((16 + inherited)) ] || fail "$inherited inherited: no limit up to 16 more gave the answer"
done
echo "failed runs below each limit; the set folder from limits$answered_at on"
