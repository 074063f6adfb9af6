#!/bin/sh
# Each failure of a call counts as what it is: out of descriptors or memory
# (EMFILE, ENFILE, ENOMEM, and ERANGE from the passwd lookup) is a limit,
# and a lookup that met one fails with status 1 and prints nothing, even
# when an ordinary failure comes after it; any other failure is about what
# was asked, and the run ends as the folder's absence or unreadable file
# ends it, with status 0; a read or write that a signal interrupts goes
# on.
# fail_calls.so makes the calls fail.
#
# usage: error_classes.sh DIR INTERPOSER PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 interposer=$2 program=$3
make_work

# row WHY CALLS ID HOME STATUS OUTPUT: with FAIL_CALLS set to CALLS, a
# lookup of ID, with HOME (a home holding Documents, an empty one, or
# none: no HOME at all) and a user-dirs.dirs that names Documents, ends
# with STATUS and prints OUTPUT (printf's format, %s standing for DIR).
row() {
  why=$1 calls=$2 id=$3 home=$4 status=$5 output=$6
  rm -rf "$dir" && mkdir -p "$dir/home" "$dir/config" || exit 2
  [ "$home" != documents ] || mkdir "$dir/home/Documents" || exit 2
  echo 'XDG_DOCUMENTS_DIR="$HOME/Documents"' >"$dir/config/user-dirs.dirs"
  set -- XDG_CONFIG_HOME="$dir/config" LD_PRELOAD="$interposer" FAIL_CALLS="$calls"
  [ "$home" = none ] || set -- HOME="$dir/home" "$@"
  # shellcheck disable=SC2059 # the row's output is a format
  printf "$output" "$dir" >"$work/want"
  env -i "$@" "$program" "$id" >"$work/got" 2>"$work/err"
  got=$?
  [ ! -s "$work/err" ] || fail "$why: standard error: $(cat "$work/err")"
  [ "$got" -eq "$status" ] || fail "$why: status $got, wanted $status"
  cmp -s "$work/want" "$work/got" || fail "$why: printed '$(cat "$work/got")'"
  echo "ok: $why"
}

row "stat out of descriptors in the system" "stat:/home/Documents:ENFILE" 5 documents 1 ''
row "stat out of memory" "stat:/home/Documents:ENOMEM" 5 documents 1 ''
row "stat refused is the folder's absence" "stat:/home/Documents:EACCES" 5 documents 0 ''
row "mkdirat out of memory" "mkdirat:Documents:ENOMEM" 0x8005 empty 1 ''
row "mkdirat out of descriptors in the system" "mkdirat:Documents:ENFILE" 0x8005 empty 1 ''
row "mkdirat on a full disk makes nothing" "mkdirat:Documents:ENOSPC" 0x8005 empty 0 ''
row "a limit with an ordinary failure after it" \
  "stat:/home/Documents:ENFILE mkdirat:Documents:EACCES" 0x8005 empty 1 ''
row "an ordinary failure with a limit after it" \
  "stat:/home/Documents:EACCES mkdirat:Documents:ENOMEM" 0x8005 empty 1 ''
row "user-dirs.dirs's fstat out of memory" "fstat:user-dirs.dirs:ENOMEM" 5 documents 1 ''
row "the fstat of user-dirs.dirs opened out of memory" "fstat:user-dirs.dirs:ENOMEM:+1" 5 documents 1 ''
row "user-dirs.dirs's read out of memory" "read:user-dirs.dirs:ENOMEM" 5 documents 1 ''
row "user-dirs.dirs's read out of descriptors" "read:user-dirs.dirs:ENFILE" 5 documents 1 ''
row "user-dirs.dirs's read fails: the folder unknown" "read:user-dirs.dirs:EIO" 5 documents 0 'CSIDL_PERSONAL\n\n'
row "the passwd lookup out of memory" "getpwuid::ENOMEM" 5 none 1 ''
row "the passwd lookup's room too small" "getpwuid::ERANGE" 5 none 1 ''
row "the passwd lookup refused: no home" "getpwuid::EACCES" 5 none 0 ''
row "user-dirs.dirs's read interrupted twice goes on" "read:user-dirs.dirs:EINTR:2" 5 documents 0 'CSIDL_PERSONAL\n%s/home/Documents\n'
row "the output's write interrupted twice goes on" "write:/got:EINTR:2" 5 documents 0 'CSIDL_PERSONAL\n%s/home/Documents\n'
row "no failure" "" 5 documents 0 'CSIDL_PERSONAL\n%s/home/Documents\n'
rm -rf "$dir"
