#!/bin/sh
# Under Wine: the user's Music folder (13), taken away, is not located and
# nothing is written; with CSIDL_FLAG_DONT_VERIFY (0x400D) neither, since
# Wine's shell checks the folder even then, where Windows's gives its place
# unchecked; with CSIDL_FLAG_CREATE (0x800D) it is made and its path
# written; after that it is located as any folder that is there.
# Whatever the outcome, the folder is there again afterwards, so that no
# later run depends on how this one ended.
#
# usage: missing_folder.sh PREFIX EXE -- WINE...
set -u
. "$(dirname "$0")/../../lib.sh"
prefix=$1 exe=$2
shift 2
require_double_dash "$@"
shift

# The user's own folder, not the Public one: the user is the one with a
# profile (AppData), whether or not its Music folder is there now.
user=
for profile in "$prefix"/drive_c/users/*/AppData; do
  name=$(basename "$(dirname "$profile")")
  [ "$name" = Public ] || { user=$name; break; }
done
[ -n "$user" ] || { echo "FAIL: no user profile in $prefix"; exit 2; }
music=$prefix/drive_c/users/$user/Music

make_work
at_exit 'mkdir -p "$music"'
dump_on_fail --bytes "$work/out" --text "$work/err"

# It may be Wine's link to the Unix home's folder: the link goes, not what
# it points to.
rm -f "$music" 2>/dev/null || rm -rf "$music" || exit 2

path="\r\nC:\\\\users\\\\$user\\\\Music\r\n"
for step in "13|" "0x400D|" "0x800D|$path" "13|$path"; do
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
