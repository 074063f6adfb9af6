#!/bin/sh
# Out of descriptors, a lookup is a failed run, never a wrong answer nor
# an empty one with status 0. Under `ulimit -n` from 3 up, and again with
# descriptors inherited from the parent filling what the limit leaves,
# each run prints its folder with status 0, or nothing with status 1; and
# from some limit on, the first:
# - a lookup that reads user-dirs.dirs, which sets the documents folder
#   elsewhere than its default (both are there): the default is never
#   given;
# - lookups that make their folder in a fresh home (0x8005, 0x801A, and
#   0x8023 in a system data dir that is not there): what a failed run made
#   by then stays, each folder with its mode (0700 in the home, the system
#   folder 0755).
#
# usage: descriptor_limits.sh DIR -- [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1
shift
require_double_dash "$@"
shift
make_work

# run LIMIT INHERITED ID [VARIABLE=VALUE...]: the output and status (after
# a dot) of a lookup of ID under that limit, with that many descriptors
# from 3 on left open, with HOME and the variables given.
run() {
  (
    # shellcheck disable=SC2034 # id is read by the command that eval runs
    limit=$1 fd=3 end=$((3 + $2)) id=$3
    shift 3
    exec 2>"$work/err"
    while [ "$fd" -lt "$end" ]; do
      eval "exec $fd</dev/null"
      fd=$((fd + 1))
    done
    ulimit -n "$limit" && eval "exec env -i HOME=\"\$dir/home\" \"\$@\"$program \"\$id\""
  )
  echo ".$?"
}
# The program's words, quoted for eval: no shell may stand between the
# limit and the program, which would take descriptors of its own.
program=$(quote_words "$@")

# limits WHY RIGHT SETUP ID [VARIABLE=VALUE...]: for each limit, SETUP (a
# function) lays out the fixture anew and checks what the run left; RIGHT
# is the answer, from some limit on.
limits() {
  why=$1 right=$2 setup=$3
  shift 3
  answered_at=
  for inherited in 0 3; do
    limit=$((3 + inherited))
    while [ "$limit" -le $((16 + inherited)) ]; do
      rm -rf "$dir" && mkdir -p "$dir" || exit 2
      "$setup" before
      got=$(run "$limit" "$inherited" "$@")
      # A dynamic program's loader needs a descriptor of its own to start.
      if [ "$got" = .127 ] && grep -q 'error while loading shared libraries' "$work/err"; then
        limit=$((limit + 1))
        continue
      fi
      [ ! -s "$work/err" ] || fail "$why, limit $limit, $inherited inherited: standard error: $(cat "$work/err")"
      "$setup" after
      case $got in
      "$right") answered_at="$answered_at $limit" && break ;;
      .1) ;;
      *) fail "$why, limit $limit, $inherited inherited: got '$got', wanted the folder or status 1 and nothing" ;;
      esac
      limit=$((limit + 1))
    done
    [ "$limit" -le $((16 + inherited)) ] || fail "$why, $inherited inherited: no limit up to 16 more gave the answer"
  done
  echo "$why: failed runs below each limit; the folder from limits$answered_at on"
}

user_dirs() {
  [ "$1" = before ] || return 0
  mkdir -p "$dir/home/.config" "$dir/home/Documents" "$dir/set" || exit 2
  echo "XDG_DOCUMENTS_DIR=\"$dir/set\"" >"$dir/home/.config/user-dirs.dirs"
}
limits "user-dirs.dirs read" "$(printf 'CSIDL_PERSONAL\n%s\n.0' "$dir/set")" user_dirs 5

# made_modes: every folder made in the fixture is 0700, but the system
# data dir's folders, 0755.
made_modes() {
  [ "$1" = after ] || return 0
  for made in $(cd "$dir" && find . -mindepth 1 -type d); do
    want=700
    case $made in ./system*) want=755 ;; esac
    mode=$(stat -c %a "$dir/$made")
    [ "$mode" = "$want" ] || fail "limit $limit: $made has mode $mode, wanted $want"
  done
}
limits "0x8005 made" "$(printf '\n%s\n.0' "$dir/home/Documents")" made_modes 0x8005
limits "0x801A made" "$(printf '\n%s\n.0' "$dir/home/.config")" made_modes 0x801A
limits "0x8023 made" "$(printf '\n%s\n.0' "$dir/system/share")" made_modes 0x8023 \
  XDG_DATA_DIRS="$dir/system/share"
