#!/bin/sh
# A /proc that is not procfs is not trusted: in a mount namespace of its
# own, a tmpfs over /proc whose self/fd entries all link to a FIFO with a
# writer waiting on it, and a user-dirs.dirs that sets the documents
# folder. The lookup must not open the FIFO, so the writer still waits,
# and, with no safe way to read the file, give an empty path line, never
# the default folder, which is there. watch_opens (tests/acceptance) tells
# whether the FIFO was opened at all. As another user than root, the
# namespace is that of a user namespace of the run's own. Skips (77)
# where no mount namespace can be had.
#
# usage: fake_proc.sh --watch WATCH_OPENS DIR -- [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
[ "$1" = --watch ] || { echo "usage: fake_proc.sh --watch WATCH_OPENS DIR -- PROGRAM"; exit 2; }
watch=$2 dir=$3
shift 3
require_double_dash "$@"
shift
make_work

# outcome WANT FAULT OK: the run in the namespace printed WANT (printf's
# format) and nothing on standard error; else FAULT is what went wrong.
outcome() {
  # shellcheck disable=SC2059 # the wanted output is a format
  printf "$1" >"$work/want"
  cmp -s "$work/want" "$work/out" ||
    { echo "--- got:"; cat "$work/out"; echo "--- wanted:"; cat "$work/want"; fail "$2"; }
  [ ! -s "$work/err" ] || fail "standard error: $(cat "$work/err")"
  echo "$3"
}
mount_namespace || { echo "SKIP: no mount namespace can be made here"; exit 77; }
rm -rf "$dir"
mkdir -p "$dir/home/.config" "$dir/home/Documents" "$dir/set" || exit 2
echo "XDG_DOCUMENTS_DIR=\"$dir/set\"" >"$dir/home/.config/user-dirs.dirs"
mkfifo "$work/fifo" || exit 2

# In the namespace: the writer waits on the FIFO, the program runs, and
# whether the writer still waits is told after its output.
$in_mount_namespace sh -c '
  fifo=$1 home=$2 watch=$3
  shift 3
  mount -t tmpfs tmpfs /proc || exit 2
  mkdir -p /proc/self/fd
  n=0
  while [ $n -lt 64 ]; do ln -s "$fifo" /proc/self/fd/$n; n=$((n + 1)); done
  (echo "XDG_DOCUMENTS_DIR=\"/from-the-fifo\"" >"$fifo") 2>/dev/null &
  writer=$!
  "$watch" "$fifo" env -i HOME="$home" "$@" 5
  echo "status $?"
  if kill -0 "$writer" 2>/dev/null; then echo "the writer waits"; else echo "the writer got through"; fi
  kill "$writer" 2>/dev/null
  exit 0
' sh "$work/fifo" "$dir/home" "$watch" "$@" >"$work/out" 2>"$work/err" || fail "the namespace could not be set up: $(cat "$work/err")"
outcome 'CSIDL_PERSONAL\n\nstatus 0\nthe writer waits\n' "the fake /proc was trusted" "a /proc of tmpfs is not trusted: nothing opened through it, an empty path line"

# A /proc of tmpfs whose self/fd entries all link to the very file looked
# up: what they lead to is that file, yet a /proc that is not procfs is
# not trusted at all, and the file is not read through it.
$in_mount_namespace sh -c '
  file=$1 home=$2
  shift 2
  mount -t tmpfs tmpfs /proc || exit 2
  mkdir -p /proc/self/fd
  n=0
  while [ $n -lt 64 ]; do ln -s "$file" /proc/self/fd/$n; n=$((n + 1)); done
  env -i HOME="$home" "$@" 5
  echo "status $?"
' sh "$dir/home/.config/user-dirs.dirs" "$dir/home" "$@" >"$work/out" 2>"$work/err" ||
  fail "the namespace could not be set up: $(cat "$work/err")"
outcome 'CSIDL_PERSONAL\n\nstatus 0\n' "a /proc of tmpfs leading to the file was trusted" "a /proc of tmpfs leading to the very file is not trusted: an empty path line"

# holder_row SETUP FIFO HOME ASIDE PROGRAM...: in a mount namespace,
# SETUP (shell, with $fifo, $home and $set) runs; then another process holds
# FIFO at descriptors 3 to 9, its descriptor folder (seen through procfs
# bound at ASIDE) is bound over /proc/self/fd of a tmpfs /proc, and the
# program looks up the documents folder with HOME, watched for an open of
# FIFO.
holder_row() {
  setup=$1 fifo=$2 home=$3 aside=$4
  shift 4
  $in_mount_namespace sh -c '
    setup=$1 fifo=$2 home=$3 aside=$4 watch=$5 set=$6
    shift 6
    mkdir -p "$aside" && mount --bind /proc "$aside" && eval "$setup" || exit 2
    sh -c "exec 3<>\"\$1\" 4<&3 5<&3 6<&3 7<&3 8<&3 9<&3 && exec sleep 60" sh "$fifo" &
    holder=$!
    while [ ! -e "$aside/$holder/fd/9" ]; do sleep 0.01; done
    mount -t tmpfs tmpfs /proc && mkdir -p /proc/self/fd &&
      mount --bind "$aside/$holder/fd" /proc/self/fd || { kill "$holder"; exit 2; }
    "$watch" "$fifo" env -i HOME="$home" "$@" 5
    echo "status $?"
    kill "$holder"
    exit 0
  ' sh "$setup" "$fifo" "$home" "$aside" "$watch" "$dir/set" "$@" >"$work/out" 2>"$work/err" ||
    fail "the namespace could not be set up: $(cat "$work/err")"
}

# A real procfs can be trusted only for the process's own descriptors:
# another process's descriptor folder, which holds the FIFO at 3 to 9, is
# bound over /proc/self/fd of a tmpfs /proc. The FIFO must not be opened.
holder_row : "$work/fifo" "$dir/home" "$work/aside" "$@"
outcome 'CSIDL_PERSONAL\n\nstatus 0\n' "another process's descriptors were trusted" "another process's descriptor folder over /proc/self/fd is not trusted: nothing opened"

# The descriptor folder bound there holds a FIFO whose inode number is
# that of the user-dirs.dirs looked up, on another file system: two fresh
# tmpfs mounts number the entries made in the same order alike. Only the
# device tells them apart, and the FIFO must not be opened.
# shellcheck disable=SC2016 # the setup runs in the namespace, with its variables
holder_row '
  fifo_home=${fifo%/.config/user-dirs.dirs} file=$home/.config/user-dirs.dirs
  mkdir -p "$home" "$fifo_home" && mount -t tmpfs tmpfs "$home" && mount -t tmpfs tmpfs "$fifo_home" &&
    mkdir "$home/.config" "$fifo_home/.config" &&
    echo "XDG_DOCUMENTS_DIR=\"$set\"" >"$file" && mkfifo "$fifo" || exit 2
  [ "$(stat -c %i "$file")" = "$(stat -c %i "$fifo")" ] &&
    [ "$(stat -c %d "$file")" != "$(stat -c %d "$fifo")" ] ||
    { echo "the file and the FIFO do not share an inode number" >&2; exit 2; }' \
  "$work/fifo-home/.config/user-dirs.dirs" "$work/same-inode" "$work/aside-2" "$@"
outcome 'CSIDL_PERSONAL\n\nstatus 0\n' "a FIFO of the same inode number on another device was opened" "a FIFO of the file's inode number on another device over /proc/self/fd: nothing opened"
