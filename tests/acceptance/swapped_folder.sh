#!/bin/sh
# 0x8000 makes only into what it made: when another folder takes the place
# of the one just made before the program opens it (a link, or a folder
# swapped in whole), that folder keeps its mode, nothing is made in it, and
# nothing is printed. swap_after_mkdirat.so does the swapping.
#
# usage: swapped_folder.sh DIR INTERPOSER PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 interposer=$2 program=$3

# row WHY HOW MODE FILL OWNER: the foreign folder has MODE, holds a file
# when FILL is yes, and belongs to OWNER (- for the user running this);
# the program makes home/.local/share with home/.local swapped.
row() {
  why=$1 how=$2 mode=$3 fill=$4 owner=$5
  # The fixture is closed to every other user: the foreign folder may be
  # nobody's, and nobody must not reach what root removes.
  rm -rf "$dir" && mkdir -m 700 "$dir" && mkdir "$dir/home" "$dir/foreign" || exit 2
  [ "$fill" = no ] || : >"$dir/foreign/held"
  [ "$owner" = - ] || chown "$owner" "$dir/foreign" || exit 2
  chmod "$mode" "$dir/foreign"
  out=$(env -i HOME="$dir/home" LD_PRELOAD="$interposer" SWAP_NAME=.local \
    SWAP_WITH="$dir/foreign" SWAP_HOW="$how" "$program" 0x801C 2>"$dir/err")
  status=$?
  [ "$status" -eq 0 ] || fail "$why: exit status $status: $(cat "$dir/err")"
  [ ! -s "$dir/err" ] || fail "$why: standard error: $(cat "$dir/err")"
  [ -z "$out" ] || fail "$why: printed '$out'"
  # After an exchange, or a move before mkdirat, the foreign folder stands
  # at home/.local.
  foreign=$dir/foreign
  [ "$how" = link ] || foreign=$dir/home/.local
  got=$(stat -c %a "$foreign") || exit 2
  [ "$got" = "${mode#0}" ] || fail "$why: the foreign folder's mode became $got"
  [ ! -e "$foreign/share" ] || fail "$why: share was made in the foreign folder"
  echo "ok: $why"
}

# A link to a folder that looks just made: only not following it keeps
# the program out.
row "a link to an empty folder of the user's" link 0700 no -
row "a folder of another mode swapped in" exchange 0755 no -
row "a folder that holds something swapped in" exchange 0700 yes -
row "a sticky folder swapped in" exchange 01700 no -
row "a set-user-ID folder swapped in" exchange 04700 no -
if [ "$(id -u)" -eq 0 ]; then
  row "another user's empty folder swapped in" exchange 0700 no nobody
  row "another user's folder made just before mkdirat" before 0700 no nobody
else
  echo "not checked: another user's folder needs root to make"
fi

# The user's own folder made just before mkdirat, as another run of the
# program makes it: made into, its mode kept, and the path printed.
rm -rf "$dir" && mkdir -m 700 "$dir" && mkdir "$dir/home" && mkdir -m 750 "$dir/own" || exit 2
out=$(env -i HOME="$dir/home" LD_PRELOAD="$interposer" SWAP_NAME=.local \
  SWAP_WITH="$dir/own" SWAP_HOW=before "$program" 0x801C 2>"$dir/err")
status=$?
[ "$status" -eq 0 ] || fail "the user's own folder made first: exit status $status: $(cat "$dir/err")"
[ ! -s "$dir/err" ] || fail "the user's own folder made first: standard error: $(cat "$dir/err")"
expected=$(printf '\n%s' "$dir/home/.local/share")
[ "$out" = "$expected" ] || fail "the user's own folder made first: printed '$out'"
got=$(stat -c %a "$dir/home/.local") || exit 2
[ "$got" = 750 ] || fail "the user's own folder made first: its mode became $got"
echo "ok: the user's own folder made just before mkdirat"

# The folder removed right after it is opened: it cannot be read, and a
# folder that is gone is no answer.
rm -rf "$dir" && mkdir -p "$dir/home" || exit 2
out=$(env -i HOME="$dir/home" LD_PRELOAD="$interposer" SWAP_NAME=share SWAP_HOW=remove \
  "$program" 0x801C 2>"$dir/err")
status=$?
[ "$status" -eq 0 ] || fail "a folder removed: exit status $status: $(cat "$dir/err")"
[ ! -s "$dir/err" ] || fail "a folder removed: standard error: $(cat "$dir/err")"
[ -z "$out" ] || fail "a folder removed after it was opened: printed '$out'"
echo "ok: a folder removed after it was opened"
rm -rf "$dir"
