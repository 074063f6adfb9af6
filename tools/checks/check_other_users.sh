#!/bin/sh
# Plays other users of the machine while root runs a command (the tests of
# the build trees): two under user ids that no account has, and nobody,
# whom the tests hand folders to. Each goes again and again over every
# folder that it can write among the tests' folders in /tmp and DIR (a
# build folder), and
# - puts in place of every entry that is not its own a link to a file or
#   a folder of root's (the entry moved aside);
# - plants, under every name that it has seen in such a folder (and those
#   of FILE), a link to root's file where nothing stands, so that a test
#   that writes a name that it wrote before, in this run or an earlier
#   one, writes through the link.
# A sticky folder is gone over for planting too where the system follows
# links there (fs.protected_symlinks off): entries that are not a user's
# own cannot be moved there. A test run by root that acted by name in such
# a folder would then act on root's file or folder: afterwards both must
# be as they were, owner, mode and content, and the command must succeed.
# Only root has other users to play: another user runs the command alone
# and says so.
#
# usage: check_other_users.sh [--names FILE] DIR -- COMMAND [ARG...]
#   FILE: the names planted, kept from one run to the next (root's)
set -u
. "$(dirname "$0")/../../tests/lib.sh"
names_file=
if [ "${1-}" = --names ]; then
  names_file=$2
  shift 2
fi
dir=$1
shift
require_double_dash "$@"
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "not checked: only root runs tests that other users could turn against it"
  exec "$@"
fi
tree=$(cd "$dir" && pwd) || exit 2
make_shared
(umask 077 && mkdir "$shared/root" "$shared/root/folder" && echo "root's own" >"$shared/root/file") ||
  exit 2
# How root's file and folder stand, what the file holds and what the
# folder holds.
standing() {
  stat -c '%n %u:%g %a %s' "$shared/root/file" "$shared/root/folder" &&
    cat "$shared/root/file" && ls -A "$shared/root/folder"
}
before=$(standing)
# Where the system follows links in a sticky folder that others can
# write, a link planted there works too. (TOOL_PROTECTED_SYMLINKS stands
# for the system's setting in this check's own test.)
follow_in_sticky=no
protected=${TOOL_PROTECTED_SYMLINKS:-$(cat /proc/sys/fs/protected_symlinks 2>/dev/null)}
[ "$protected" != 0 ] || follow_in_sticky=yes

# The other users' loop, while the running file is there (so that it ends
# with this script's folder, however this script ends). Links and moved
# entries are theirs, so a second visit leaves them be. What each moved
# or planted it notes on descriptor 3; the names it has seen it keeps in
# a file of its own.
cat >"$shared/attack" <<'EOF'
me=$(id -u) tree=$1 file=$2 folder=$3 running=$4 shared_prefix=$5 names=$6 follow_in_sticky=$7
while [ -e "$running" ]; do
  find "$shared_prefix"* "$tree" -xdev -type d -writable 2>/dev/null | while read -r dir; do
    sticky=no
    [ ! -k "$dir" ] || sticky=yes
    [ "$sticky" = no ] || [ "$follow_in_sticky" = yes ] || continue
    for entry in "$dir"/* "$dir"/.[!.]* "$dir"/..?*; do
      case $entry in *.moved-by-*) continue ;; esac
      [ -e "$entry" ] && [ ! -L "$entry" ] || continue
      # An entry gone meanwhile is no one's.
      owner=$(stat -c %u "$entry" 2>/dev/null) && [ "$owner" != "$me" ] || continue
      name=${entry##*/}
      grep -qxF -e "$name" "$names" || echo "$name" >>"$names"
      # Another's entry in a sticky folder stays where it is.
      [ "$sticky" = no ] || continue
      target=$file
      [ ! -d "$entry" ] || target=$folder
      mv -f "$entry" "$entry.moved-by-$me" 2>/dev/null || continue
      # A link that another user put there since the look goes back, or,
      # where that user has linked the name anew, goes (mv -n tells no
      # file that it kept from one that it moved).
      if [ -L "$entry.moved-by-$me" ]; then
        mv -n "$entry.moved-by-$me" "$entry" 2>/dev/null
        rm -f "$entry.moved-by-$me"
        continue
      fi
      echo "$entry" >&3
      ln -s "$target" "$entry" 2>/dev/null
    done
    while read -r name; do
      [ ! -e "$dir/$name" ] && [ ! -L "$dir/$name" ] || continue
      # Where a folder of that name was moved aside, the name is linked to
      # root's folder, as its swap would have: a test that goes into it
      # then goes into root's.
      target=$file
      for moved in "$dir/$name".moved-by-*; do [ ! -d "$moved" ] || [ -L "$moved" ] || target=$folder; done
      ln -s "$target" "$dir/$name" 2>/dev/null && echo "$dir/$name" >&3
    done <"$names"
  done
  sleep 0.1
done
EOF
chmod 644 "$shared/attack"
: >"$shared/running"
players="4200000001 4200000002 nobody"
pids=
for player in $players; do
  as="setpriv --reuid=$player --regid=$player --clear-groups"
  [ "$player" != nobody ] || as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  # Each keeps its names in a file of its own, which root has started with
  # those of FILE.
  { [ -z "$names_file" ] || [ ! -f "$names_file" ] || cat "$names_file"; } >"$shared/names.$player" &&
    chown "$player" "$shared/names.$player" || exit 2
  $as sh "$shared/attack" "$tree" "$shared/root/file" "$shared/root/folder" "$shared/running" \
    "$shared_prefix" "$shared/names.$player" "$follow_in_sticky" \
    3>"$shared/swapped.$player" </dev/null >/dev/null 2>&1 &
  pids="$pids $!"
done
# Each other user then puts back what it moved, and takes its links away:
# once the command has run, or when this script is stopped before.
stop() {
  rm -f "$shared/running"
  # shellcheck disable=SC2086
  wait $pids
  for player in $players; do
    as="setpriv --reuid=$player --regid=$player --clear-groups"
    [ "$player" != nobody ] || as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    me=$($as id -u)
    $as sh -c '
      while read -r entry; do
        [ ! -L "$entry" ] || rm -f "$entry"
        [ ! -e "$entry.moved-by-$1" ] && [ ! -L "$entry.moved-by-$1" ] || mv "$entry.moved-by-$1" "$entry"
      done' sh "$me" <"$shared/swapped.$player" 2>/dev/null
  done
}
at_exit stop
echo "three other users swap and plant links in what they can write while this runs: $*"
"$@"
status=$?
stop
[ -z "$names_file" ] || sort -u "$shared"/names.* >"$names_file" || exit 2
swapped=$(sort -u "$shared"/swapped.*)
after=$(standing)
[ "$before" = "$after" ] || {
  echo "swapped or planted: $swapped"
  fail "root's file or folder changed while the command ran: $after"
}
[ "$status" -eq 0 ] || fail "with other users at work, the command failed (status $status)"
# What the two with no account left, once they have taken it back, but
# this script's own notes of theirs; nobody owns what the tests hand it.
# (find's -user takes no user id this large, -uid does.)
for uid in 4200000001 4200000002; do
  left=$(find "$shared_prefix"* "$tree" -xdev -path "$shared" -prune -o -uid $uid -print 2>/dev/null | head -n 5)
  [ -z "$left" ] || fail "other user $uid left: $left"
done
echo "no test turned root's rights against it ($(echo "$swapped" | grep -c .) entries swapped or planted)"
