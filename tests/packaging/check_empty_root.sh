#!/bin/sh
# Runs a fully static program in a root that holds nothing but the program,
# an /etc/passwd, an nsswitch.conf that names modules which are not there,
# and /proc: it must find the passwd home without loading any of them.
# Then without /proc, through which alone it opens a file: neither
# /etc/passwd nor user-dirs.dirs is read. chroot needs root: another user
# runs this as root of a user namespace of its own, where no other user
# can be taken on, so that the rows of other users are not checked (and
# say so). /proc is bound into the root in a mount namespace of the run's
# own.
#
# usage: check_empty_root.sh PROGRAM [EMULATOR...]
set -u
. "$(dirname "$0")/../lib.sh"
program=$1
shift
as_namespace_root "the program in an empty root, which needs chroot" --mount -- "$program" "$@"
if [ "${TOOL_USER_NAMESPACE-}" != yes ] && [ "${TOOL_MOUNT_NAMESPACE-}" != yes ]; then
  unshare --mount true 2>/dev/null ||
    { echo "SKIP: no mount namespace can be made here: the program in an empty root"; exit 77; }
  exec env TOOL_MOUNT_NAMESPACE=yes unshare --mount sh "$0" "$program" "$@"
fi
chroot=$(command -v chroot) || fail "no chroot"

readelf -l "$program" | grep -q 'INTERP' && fail "the program asks for a dynamic loader"
readelf -d "$program" | grep -q 'NEEDED' && fail "the program needs shared objects"

root=$(mktemp -d) || exit 2
# /proc is unmounted before the root is removed, which never crosses into
# another file system.
at_exit 'umount "$root/proc" 2>/dev/null; rm -rf --one-file-system "$root"'
chmod 755 "$root"
mkdir -p "$root/bin" "$root/etc" "$root/proc"
mount --bind /proc "$root/proc" || fail "/proc cannot be bound into the root"
# The documents folder of each home below, there as the program wants it.
for home in home/set home/ada root home/x home/cfg; do
  mkdir -p "$root/$home/Documents"
done
cp "$program" "$root/bin/program"
# A user-dirs.dirs that only /proc, which the root lacks, lets the program
# open without the risk of opening something put in its place.
mkdir -p "$root/home/cfg/.config" "$root/home/cfg/Papers"
echo 'XDG_DOCUMENTS_DIR="$HOME/Papers"' >"$root/home/cfg/.config/user-dirs.dirs"
cat >"$root/etc/passwd" <<'PASSWD'
root:x:0:0:root:/root:/bin/sh
ada:x:4242:4242:Ada:/home/ada:/bin/sh
PASSWD
cat >"$root/etc/nsswitch.conf" <<'NSS'
passwd: sss ldap systemd
group: sss ldap systemd
NSS
# A cross-built program brings its emulator, itself static, into the root.
run=/bin/program
if [ $# -gt 0 ]; then
  cp "$1" "$root/bin/emulator"
  run="/bin/emulator /bin/program"
fi

row() { # WHY USERSPEC WANT [VAR=VALUE...]
  why=$1 user=$2 want=$3
  shift 3
  if [ "${TOOL_USER_NAMESPACE-}" = yes ] && [ "$user" != 0:0 ]; then
    echo "not checked: $why (user $user needs root)"
    return
  fi
  # The status after a dot, so that the output keeps its last line feeds.
  # In a user namespace no groups can be set, so chroot runs as it is.
  userspec=--userspec=$user
  [ "${TOOL_USER_NAMESPACE-}" != yes ] || userspec=
  # shellcheck disable=SC2086 # an option and a command, each split on purpose
  got=$(env -i "$@" "$chroot" $userspec "$root" $run 5 2>"$root/err"; echo ".$?")
  status=${got##*.}
  got=${got%.*}
  [ "$status" -eq 0 ] || fail "$why: exit status $status"
  [ ! -s "$root/err" ] || fail "$why: standard error: $(cat "$root/err")"
  [ "$got" = "$want" ] || fail "$why: got '$got', wanted '$want'"
}
row "HOME set" 0:0 "CSIDL_PERSONAL
/home/set/Documents
" HOME=/home/set
row "HOME unset, the passwd home" 4242:4242 "CSIDL_PERSONAL
/home/ada/Documents
"
row "HOME unset, root's passwd home" 0:0 "CSIDL_PERSONAL
/root/Documents
"
row "a user the passwd file lacks, with no HOME: not located" 5555:5555 ""
row "a user the passwd file lacks, with HOME" 5555:5555 "CSIDL_PERSONAL
/home/x/Documents
" HOME=/home/x
row "user-dirs.dirs read through /proc" 0:0 "CSIDL_PERSONAL
/home/cfg/Papers
" HOME=/home/cfg
umount "$root/proc" || fail "/proc cannot be taken out of the root"
row "no /proc to read user-dirs.dirs through: an empty path line" 0:0 "CSIDL_PERSONAL

" HOME=/home/cfg
row "no /proc to read /etc/passwd through: no home, not located" 0:0 ""

# shellcheck disable=SC2086 # a command, split on purpose
lines=$(env -i "$chroot" "$root" $run | wc -l)
want=$(wc -l <"$(dirname "$0")/../usage.txt.in")
[ "$lines" -eq "$want" ] || fail "the usage has $lines lines, not $want"
echo "runs in an empty root"
