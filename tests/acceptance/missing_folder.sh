#!/bin/sh
# Under Wine: the user's Music folder (13), taken away, is not located and
# nothing is written; with CSIDL_FLAG_CREATE (0x800D) it is made and its
# path written; after that it is located as any folder that is there.
#
# usage: missing_folder.sh PREFIX EXE -- WINE...
set -u
prefix=$1 exe=$2
shift 2
[ "$1" = -- ] || { echo "missing_folder.sh: no -- before WINE"; exit 2; }
shift

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  od -c "$work/out" | head -n 20
  exit 1
}

# The user's own folder, not the Public one. It may be Wine's link to the
# Unix home: the link goes, not what it points to.
music=$(ls -d "$prefix"/drive_c/users/*/Music | grep -v '/users/Public/' | head -n 1)
[ -n "$music" ] || { echo "FAIL: no Music folder in $prefix"; exit 2; }
user=$(basename "$(dirname "$music")")
rm -f "$music" 2>/dev/null || rm -rf "$music" || exit 2

path="\r\nC:\\\\users\\\\$user\\\\Music\r\n"
for step in "13|" "0x800D|$path" "13|$path"; do
  id=${step%%|*}
  # shellcheck disable=SC2059
  printf "${step#*|}" >"$work/want"
  "$@" "$exe" "$id" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 0 ] || fail "$id: exit status $status"
  [ ! -s "$work/err" ] || fail "$id: standard error: $(cat "$work/err")"
  cmp -s "$work/want" "$work/out" || fail "$id: the output differs"
  [ "$id" != 0x800D ] || [ -d "$music" ] || fail "0x800D made no folder"
done
exit 0
