#!/bin/sh
# The home from the passwd entry, with HOME unset, on a table of passwd
# files: each is put over /etc/passwd in a mount namespace of the run's
# own, so that the program, static or through the name services, reads it.
# Lines that start with + or - are NIS compat syntax and no entry: both
# builds pass over them. A home that is missing or relative is no home.
# Skips (77) where no mount namespace can be had.
#
# usage: passwd_homes.sh [--static] [--watch WATCH_OPENS] [--no-memory-limit | --no-limits] DIR -- [EMULATOR...] PROGRAM
#   --watch: watch_opens (tests/acceptance) also tells that the static
#   program did not open the FIFO at all
#   --no-memory-limit: the program runs under an emulator, which a memory
#   limit would stop: that row is left to the native trees
#   --no-limits: the program carries the sanitizers' runtimes, which a
#   memory or descriptor limit would stop: both rows are left to the other
#   trees
set -u
. "$(dirname "$0")/../lib.sh"
static=no watch=
[ "$1" != --static ] || { static=yes; shift; }
[ "$1" != --watch ] || { watch=$2; shift 2; }
limits=both
case $1 in
--no-memory-limit) limits=descriptors; shift ;;
--no-limits) limits=none; shift ;;
esac
dir=$1
shift
require_double_dash "$@"
shift

# As root, a mount namespace; otherwise a user namespace too, in which the
# run is uid 0, so that uid 0's entry is the user's either way.
mount_namespace || { echo "SKIP: no mount namespace can be made here"; exit 77; }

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
  got=$($in_mount_namespace sh -c 'mount --bind "$1" /etc/passwd && shift && exec env -i "$@" 0x4005' \
    sh "$dir/passwd.$n" "$dir/program" 2>"$dir/err")
  status=$?
  [ "$status" -eq 0 ] || fail "$why: exit status $status: $(cat "$dir/err")"
  [ ! -s "$dir/err" ] || fail "$why: standard error: $(cat "$dir/err")"
  [ "$got" = "$want" ] || fail "$why: got '$got', wanted '$want'"
  echo "ok: $why"
}

# The home lies in the test's folder, which nothing else has: a /r00t of
# the machine's, closed to the user, would change what the program reads.
root="root:x:0:0:root:$dir/r00t:/bin/sh"
docs="
$dir/r00t/Documents"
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

# A line longer than any entry can be is no entry; the entry after it is.
long=$(head -c 1048576 /dev/zero | tr '\0' x)
row "the entry after a line of 1 MiB" "$docs" "$long
$root"

# The real user's entry, where the effective user is another, as for a
# set-user-ID program: only root can set the two apart. The program runs
# with no shell between, which would take the real user for the effective
# one too.
if [ "$(id -u)" -eq 0 ] && nobody_is_mapped; then
  real=$(id -u nobody) || exit 2
  printf '%s\nnobody:x:%s:%s::%s:/bin/sh\n' "$root" "$real" "$real" "$dir/nobody" >"$dir/passwd.real"
  got=$($in_mount_namespace sh -c 'mount --bind "$1" /etc/passwd && real=$2 && shift 2 &&
    exec setpriv --ruid="$real" env -i "$@" 0x4005' sh "$dir/passwd.real" "$real" "$@" 2>"$dir/err")
  status=$?
  [ "$status" -eq 0 ] && [ ! -s "$dir/err" ] || fail "the real user's entry: status $status: $(cat "$dir/err")"
  [ "$got" = "
$dir/nobody/Documents" ] || fail "the real user's entry: got '$got', wanted nobody's home, the real user's"
  echo "ok: the real user's entry, not the effective user's"
else
  echo "not checked: the real user's entry beside another effective user: only root sets them apart"
fi

# Under a limit of the process (memory, descriptors), the entry's home or a
# failed run with nothing printed, never no home with status 0; from some
# limit on, the home. limit_row WHY OPTION FROM STEP TO: ulimit OPTION from
# FROM to TO, by STEP, with a line of 1 MiB before the entry.
printf '%s\n%s\n' "$long" "$root" >"$dir/passwd.long"
limit_row() {
  why=$1 option=$2 limit=$3 step=$4 to=$5
  while [ "$limit" -le "$to" ]; do
    got=$($in_mount_namespace sh -c 'mount --bind "$1" /etc/passwd && ulimit "$2" "$3" && shift 3 && exec env -i "$@" 0x4005' \
      sh "$dir/passwd.long" "$option" "$limit" "$dir/program" 2>"$dir/err")
    status=$?
    # A program that the limit keeps from starting says so itself.
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ] && [ -s "$dir/err" ]; then
      limit=$((limit + step))
      continue
    fi
    [ ! -s "$dir/err" ] || fail "$why, ulimit $option $limit: standard error: $(cat "$dir/err")"
    case $status:$got in
    "0:$docs") echo "ok: $why: a failed run below ulimit $option $limit, the home from it on"; return ;;
    1:) ;;
    *) fail "$why, ulimit $option $limit: status $status, got '$got'" ;;
    esac
    limit=$((limit + step))
  done
  fail "$why: no home up to ulimit $option $to"
}
# Where the limits would stop the emulator or the sanitizers' runtimes,
# the trees that build the same code natively and plainly check them.
case $limits in
both) limit_row "out of memory" -v 1000 250 20000 ;;
*) echo "left to the native trees: out of memory" ;;
esac
case $limits in
none) echo "left to the trees without sanitizers: out of descriptors" ;;
*) limit_row "out of descriptors" -n 3 1 16 ;;
esac

# The static program reads /etc/passwd itself, and only a regular file:
# anything else there gives no home, at once. (The other asks the name
# services, and is as exposed as they are.)
[ "$static" = yes ] || { rm -rf "$dir"; exit 0; }
# node_row WHY SOURCE TARGET [watched]: SOURCE is bound over TARGET,
# /etc/passwd or /etc; 0x4005 prints nothing, and ends; a watched SOURCE
# (one of the test's own, which nothing else opens) is never opened.
node_row() {
  watching=
  [ -z "$watch" ] || [ "${4-}" != watched ] || watching="$watch $2"
  # shellcheck disable=SC2086
  got=$($in_mount_namespace sh -c 'mount --bind "$1" "$2" && shift 2 && exec timeout 20 "$@" 0x4005' \
    sh "$2" "$3" $watching env -i "$dir/program" 2>"$dir/err")
  status=$?
  [ "$status" -ne 124 ] || fail "$1: the program hung"
  [ "$status" -ne 99 ] || fail "$1: the program opened it"
  [ "$status" -eq 0 ] || fail "$1: exit status $status: $(cat "$dir/err")"
  [ ! -s "$dir/err" ] || fail "$1: standard error: $(cat "$dir/err")"
  [ -z "$got" ] || fail "$1: got '$got', wanted nothing"
  echo "ok: $1"
}
# It reads the file in one pass, to a bound: a user listed after 64 MiB
# is not found, at once, however long the lines before it.
{ head -c 67108864 /dev/zero | tr '\0' x; echo; echo "$root"; } >"$dir/passwd.huge"
got=$($in_mount_namespace sh -c 'mount --bind "$1" /etc/passwd && shift && exec timeout 20 env -i "$@" 0x4005' \
  sh "$dir/passwd.huge" "$dir/program" 2>"$dir/err")
status=$?
[ "$status" -eq 0 ] && [ -z "$got" ] && [ ! -s "$dir/err" ] ||
  fail "a user after 64 MiB: status $status, got '$got': $(cat "$dir/err")"
rm -f "$dir/passwd.huge"
echo "ok: a user after 64 MiB of passwd is not found"
mkfifo "$dir/fifo" || exit 2
node_row "a FIFO without a writer" "$dir/fifo" /etc/passwd watched
node_row "an endless device" /dev/zero /etc/passwd
mkdir -p "$dir/etc/passwd"
node_row "a folder" "$dir/etc" /etc

# /etc/passwd swapped, again and again, between the file and a link to the
# FIFO while the program runs 500 times: the FIFO is never opened.
if [ -n "$watch" ]; then
  mkdir -p "$dir/swapped" || exit 2
  printf '%s\n' "$root" >"$dir/swapped/entry"
  got=$($in_mount_namespace sh -c '
    mount --bind "$1" /etc || exit 2
    watch=$2 fifo=$3
    shift 3
    python3 -c "
import os, sys
entry = open(\"/etc/entry\").read()
while True:
    os.symlink(sys.argv[1], \"/etc/next\")
    os.replace(\"/etc/next\", \"/etc/passwd\")
    with open(\"/etc/next\", \"w\") as f:
        f.write(entry)
    os.replace(\"/etc/next\", \"/etc/passwd\")
" "$fifo" 2>/dev/null &
    swapper=$!
    n=0 opened=0
    while [ $n -lt 500 ]; do
      "$watch" "$fifo" env -i "$@" 0x4005 >/dev/null 2>&1
      [ $? -ne 99 ] || opened=$((opened + 1))
      n=$((n + 1))
    done
    kill "$swapper"
    echo "$opened"' sh "$dir/swapped" "$watch" "$dir/fifo" "$dir/program" 2>"$dir/err")
  [ "$got" = 0 ] || fail "a FIFO swapped in: opened in $got of 500 runs: $(cat "$dir/err")"
  echo "ok: a FIFO swapped in and out is never opened"
else
  # Only a native tree has watch_opens; the static one checks this row.
  echo "left to the native static tree: a FIFO swapped in and out"
fi
rm -rf "$dir"
