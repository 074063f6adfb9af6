#!/bin/sh
# Out of address space (ulimit -v), a run fails cleanly: from a limit too
# small for the system to load the program up, each run in steps of a page
# ends in one of
# - the system's refusal to start it: exec fails, or the kernel, past the
#   point where exec can fail, ends it with SIGSEGV, which can only come
#   before any run has started;
# - the C library's refusal to start: status 127 and its own message;
# - a limit met: status 1, nothing printed, nothing on standard error;
# - the answer, status 0, which ends the walk;
# never a crash once the program starts. The lookup makes the documents
# folder in a fresh home (0x8005).
#
# usage: memory_limits.sh DIR PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 program=$2
make_work

rm -rf "$dir" && mkdir -p "$dir" || exit 2
printf '\n%s\n' "$dir/home/Documents" >"$work/want"
limit=512
started=
while :; do
  [ "$limit" -le 16384 ] || fail "no limit up to 16 MiB gave the answer"
  rm -rf "${dir:?}/home" && mkdir "$dir/home" || exit 2
  env -i HOME="$dir/home" sh -c 'ulimit -v "$1" && exec "$2" 0x8005' sh "$limit" "$program" \
    >"$work/out" 2>"$work/err"
  status=$?
  case $status in
  0)
    cmp -s "$work/want" "$work/out" || fail "limit $limit KiB: status 0 but printed '$(cat "$work/out")'"
    [ ! -s "$work/err" ] || fail "limit $limit KiB: standard error: $(cat "$work/err")"
    break
    ;;
  1)
    [ ! -s "$work/out" ] || fail "limit $limit KiB: status 1 but printed '$(cat "$work/out")'"
    [ ! -s "$work/err" ] || fail "limit $limit KiB: standard error: $(cat "$work/err")"
    started=$limit
    ;;
  127)
    # The dynamic loader's messages, then the static C library's.
    grep -q -e 'error while loading shared libraries' -e '^cannot allocate TLS data' \
      -e '^Fatal glibc error' "$work/err" ||
      fail "limit $limit KiB: status 127: $(cat "$work/err")"
    started=${started:-$limit}
    ;;
  2)
    # The shell's exec, refused.
    [ -z "$started" ] || fail "limit $limit KiB: exec refused above $started KiB: $(cat "$work/err")"
    ;;
  139)
    [ -z "$started" ] || fail "limit $limit KiB: SIGSEGV, once runs started at $started KiB"
    ;;
  *) fail "limit $limit KiB: status $status: $(cat "$work/err")" ;;
  esac
  limit=$((limit + 4))
done
echo "clean failures below $limit KiB of address space, the answer from there on"
rm -rf "$dir"
