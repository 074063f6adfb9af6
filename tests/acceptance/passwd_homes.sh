#!/bin/sh
# The home from the passwd entry, with HOME unset, on a table of passwd
# files: each is put over /etc/passwd in a mount namespace of the run's
# own, so that the program, static or through the name services, reads it.
# Lines that start with + or - are NIS compat syntax and no entry: both
# builds pass over them. A home that is missing or relative is no home.
# Skips (77) where no mount namespace can be had.
#
# usage: passwd_homes.sh DIR -- [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1
shift
dashdash "$@"
shift

# As root, a mount namespace; otherwise a user namespace too, in which the
# run is uid 0, so that uid 0's entry is the user's either way.
unshare=unshare
[ "$(id -u)" -eq 0 ] || unshare="unshare --map-root-user"
$unshare --mount true 2>/dev/null ||
  { echo "SKIP: no mount namespace can be made here"; exit 77; }

rm -rf "$dir" && mkdir -p "$dir" || exit 2
# The program by one name, its emulator included.
write_wrapper "$dir/program" "$@"
n=0
# row WHY WANT PASSWD-LINES: with HOME unset, 0x4005 prints WANT (empty
# for no output); the lines are the passwd file.
row() {
  why=$1 want=$2
  n=$((n + 1))
  printf '%s\n' "$3" >"$dir/passwd.$n"
  got=$($unshare --mount sh -c 'mount --bind "$1" /etc/passwd && shift && exec env -i "$@" 0x4005' \
    sh "$dir/passwd.$n" "$dir/program" 2>"$dir/err")
  status=$?
  [ "$status" -eq 0 ] || fail "$why: exit status $status"
  [ ! -s "$dir/err" ] || fail "$why: standard error: $(cat "$dir/err")"
  [ "$got" = "$want" ] || fail "$why: got '$got', wanted '$want'"
  echo "ok: $why"
}

root='root:x:0:0:root:/r00t:/bin/sh'
docs='
/r00t/Documents'
row "the entry itself" "$docs" "$root"
row "a NIS line for all users before it" "$docs" "+::::::
$root"
row "a NIS netgroup line before it" "$docs" "+@admins::::::
$root"
row "a NIS exclusion before it" "$docs" "-nobody::::::
$root"
row "the entry after other users'" "$docs" "daemon:x:1:1::/usr/sbin:/bin/sh
$root"
row "an empty home: not located" "" 'root:x:0:0:root::/bin/sh'
row "a relative home: not located" "" 'root:x:0:0:root:r00t:/bin/sh'
rm -rf "$dir"
