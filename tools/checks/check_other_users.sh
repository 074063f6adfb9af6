#!/bin/sh
# Plays two other users of the machine while root runs the tests of a
# build tree: each, under a user id that no account has, goes again and
# again over every folder that it can write among the tests' folders in
# /tmp and the build tree, and puts in place of every entry that is not
# its own a link to a file or a folder of root's (the entry moved aside).
# A test run by root that acted by name in such a folder would then act on
# root's file or folder: afterwards both must be as they were, and the
# tests must pass. Only root has other users to play: another user skips.
#
# usage: check_other_users.sh BUILD_DIR [CTEST_ARG...]
set -u
. "$(dirname "$0")/../../tests/lib.sh"
[ "$(id -u)" -eq 0 ] || { echo "not checked: only root runs tests that other users could turn against it"; exit 0; }
tree=$(cd "$1" && pwd) || exit 2
shift
make_shared
(umask 077 && mkdir "$shared/root" "$shared/root/folder" && echo "root's own" >"$shared/root/file") ||
  exit 2
# How root's file and folder stand, and what the folder holds.
standing() { stat -c '%n %u:%g %a %s' "$shared/root/file" "$shared/root/folder" && ls -A "$shared/root/folder"; }
before=$(standing)

# The other users' loop, while the running file is there (so that it ends
# with this script's folder, however this script ends). Links and moved
# entries are theirs, so a second visit leaves them be.
cat >"$shared/attack" <<'EOF'
me=$(id -u) tree=$1 file=$2 folder=$3 running=$4 shared_prefix=$5
while [ -e "$running" ]; do
  find "$shared_prefix"* "$tree" -xdev -type d -writable ! -perm -1000 \
    2>/dev/null | while read -r dir; do
    for entry in "$dir"/* "$dir"/.[!.]* "$dir"/..?*; do
      case $entry in *.moved-by-*) continue ;; esac
      [ -e "$entry" ] && [ ! -L "$entry" ] || continue
      [ "$(stat -c %u "$entry" 2>/dev/null)" != "$me" ] || continue
      target=$file
      [ ! -d "$entry" ] || target=$folder
      mv -f "$entry" "$entry.moved-by-$me" 2>/dev/null || continue
      echo "$entry" >&3
      ln -s "$target" "$entry" 2>/dev/null
    done
  done
done
EOF
chmod 644 "$shared/attack"
: >"$shared/running"
pids=
for uid in 4200000001 4200000002; do
  setpriv --reuid=$uid --regid=$uid --clear-groups \
    sh "$shared/attack" "$tree" "$shared/root/file" "$shared/root/folder" "$shared/running" "$shared_prefix" \
    3>"$shared/swapped.$uid" </dev/null >/dev/null 2>&1 &
  pids="$pids $!"
done
# Each other user then puts back what it moved, and takes its links away:
# once the tests have run, or when this script is stopped before.
stop() {
  rm -f "$shared/running"
  # shellcheck disable=SC2086
  wait $pids
  for uid in 4200000001 4200000002; do
    setpriv --reuid=$uid --regid=$uid --clear-groups sh -c '
      while read -r entry; do
        [ ! -L "$entry" ] || rm -f "$entry"
        [ ! -e "$entry.moved-by-$1" ] || mv "$entry.moved-by-$1" "$entry"
      done' sh $uid <"$shared/swapped.$uid" 2>/dev/null
  done
}
at_exit stop
echo "two other users swap links into what they can write while $tree's tests run"
ctest --test-dir "$tree" "$@" >"$shared/log" 2>&1
status=$?
stop
swapped=$(cat "$shared"/swapped.* | sort -u)
after=$(standing)
[ "$before" = "$after" ] || {
  echo "swapped for links: $swapped"
  fail "root's file or folder changed while the tests ran: $after"
}
[ "$status" -eq 0 ] || {
  tail -n 40 "$shared/log"
  fail "with other users at work, these tests failed: $(failed_tests "$shared/log")"
}
# What the other users left, once they have taken it back.
for uid in 4200000001 4200000002; do
  left=$(find "$shared_prefix"* "$tree" -xdev -user $uid 2>/dev/null | head -n 5)
  [ -z "$left" ] || fail "other user $uid left: $left"
done
echo "no test turned root's rights against it ($(echo "$swapped" | grep -c .) entries swapped)"
