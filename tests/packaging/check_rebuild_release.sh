#!/bin/sh
# Rebuilds the release in RELEASE_DIR (its SHA256SUMS and BUILDINFO) as
# someone else would: from a copy of this work tree in another place, made
# and built under umask 027, as nobody when run as root, in another time
# zone, in French and in American English, and nine days on, with the
# SHA256SUMS named from the release's own folder. Then wants a tampered SHA256SUMS to fail (1), and a
# BUILDINFO of another commit to be refused with that commit named (2).
#
# usage: check_rebuild_release.sh RELEASE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
release=$(cd "$1" && pwd) || exit 2
top=$(cd "$(dirname "$0")/../.." && pwd)
make_work
chmod 755 "$work"

# The copy: the work tree as it stands, uncommitted changes and all, with
# its history, but none of its build trees.
umask 027
mkdir "$work/src" "$work/release" "$work/home"
(cd "$top" && tar --exclude=./build -cf - .) | (cd "$work/src" && tar --no-same-permissions -xf -) ||
  exit 2
cp "$release/SHA256SUMS" "$release/BUILDINFO" "$work/release/" || exit 2
as=
builder=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
    fail "setpriv cannot run as nobody"
  chown -R nobody:nogroup "$work/src" "$work/release" "$work/home"
  as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  builder=nobody
fi
locale=fr_FR.UTF-8
rebuild() {
  (cd "$work/release" &&
    $as env -u SOURCE_DATE_EPOCH HOME="$work/home" TZ=Pacific/Kiritimati LC_ALL=$locale \
      LANG=$locale faketime -f +9d ../src/tools/rebuild-release "$@")
}

for locale in fr_FR.UTF-8 en_US.UTF-8; do
  echo "rebuilding as $builder, under umask $(umask), in $locale, in $work"
  rebuild SHA256SUMS || fail "the rebuild in $locale differs from $release/SHA256SUMS"
done

# A hash that is not the file's.
awk 'NR == 1 { $1 = ($1 ~ /^0/ ? "1" : "0") substr($1, 2) } { print $1 "  " $2 }' \
  "$release/SHA256SUMS" >"$work/release/tampered"
[ "$as" = "" ] || chown nobody:nogroup "$work/release/tampered"
rebuild tampered >"$work/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$work/out"; fail "a wrong hash gave status $status, wanted 1"; }

# A release of another commit.
other=0123456789abcdef0123456789abcdef01234567
sed "s/^commit: .*/commit: $other/" "$release/BUILDINFO" >"$work/release/BUILDINFO"
rebuild SHA256SUMS >"$work/out" 2>&1
status=$?
[ "$status" -eq 2 ] || { cat "$work/out"; fail "another commit gave status $status, wanted 2"; }
grep -q "git checkout $other" "$work/out" || { cat "$work/out"; fail "the commit to check out is not named"; }
echo "rebuilt bit for bit by another builder; a wrong hash and another commit are refused"
