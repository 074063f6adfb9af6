#!/bin/sh
# Rebuilds the release in RELEASE_DIR (its SHA256SUMS and BUILDINFO) as
# someone else would: from a copy of this work tree in another place, made
# and built under umask 027, as nobody when run as root, in another time
# zone, in French and in American English, and nine days on, with the
# SHA256SUMS named from the release's own folder, and the same BUILDINFO.
# Then wants a tampered SHA256SUMS to fail (1), and a BUILDINFO of another
# commit to be refused with that commit named (2).
#
# Run by root, the other builder gets a folder of its own, filled and
# emptied by that builder from root's pipes; root never writes, chowns or
# follows anything in it. What root writes afterwards (the tampered sums,
# the other commit's BUILDINFO, the rebuild's messages) lies in folders
# that only root can write, which the builder reads.
#
# usage: check_rebuild_release.sh RELEASE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
release=$(cd "$1" && pwd) || exit 2
top=$(cd "$(dirname "$0")/../.." && pwd)
make_work
chmod 755 "$work"
umask 027

as=
builder=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
    fail "setpriv cannot run as nobody"
  as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  builder=nobody
fi
theirs=$work/theirs
mkdir -m 700 "$theirs"
[ -z "$as" ] || chown nobody:nogroup "$theirs"
# Removed by its owner first, then what is left by root's trap.
trap '$as rm -rf "$theirs" 2>/dev/null; rm -rf "$work"' EXIT
# as_builder SCRIPT [ARG...]: sh -c SCRIPT as the builder, in its folder,
# with the ARGs as $1 and on.
as_builder() {
  script=$1
  shift
  $as sh -c "umask 027 && cd \"\$0\" && $script" "$theirs" "$@"
}

# The copy: the work tree as it stands, uncommitted changes and all, with
# its history, but none of its build trees.
as_builder 'mkdir src release home' || exit 2
(cd "$top" && tar --exclude=./build -cf - .) |
  as_builder 'cd src && tar --no-same-permissions -xf -' || exit 2
for file in SHA256SUMS BUILDINFO; do
  as_builder 'cat >"release/$1"' "$file" <"$release/$file" || exit 2
done

locale=fr_FR.UTF-8
# rebuild FOLDER ARG...: the builder's rebuild-release, run from FOLDER.
rebuild() {
  folder=$1
  shift
  $as env -u SOURCE_DATE_EPOCH HOME="$theirs/home" TZ=Pacific/Kiritimati LC_ALL=$locale \
    LANG=$locale sh -c 'cd "$1" && shift && exec faketime -f +9d "$@"' rebuild "$folder" \
    "$theirs/src/tools/rebuild-release" "$@"
}

for locale in fr_FR.UTF-8 en_US.UTF-8; do
  echo "rebuilding as $builder, under umask $(umask), in $locale, in $theirs"
  rebuild "$theirs/release" --buildinfo SHA256SUMS ||
    fail "the rebuild in $locale differs from $release/SHA256SUMS"
done

# A hash that is not the file's.
mkdir -m 755 "$work/tampered" "$work/other"
awk 'NR == 1 { $1 = ($1 ~ /^0/ ? "1" : "0") substr($1, 2) } { print $1 "  " $2 }' \
  "$release/SHA256SUMS" >"$work/tampered/SHA256SUMS"
cp "$release/BUILDINFO" "$work/tampered/"
chmod 644 "$work/tampered/"*
rebuild "$work/tampered" SHA256SUMS >"$work/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$work/out"; fail "a wrong hash gave status $status, wanted 1"; }

# A release of another commit.
other=0123456789abcdef0123456789abcdef01234567
cp "$release/SHA256SUMS" "$work/other/"
sed "s/^commit: .*/commit: $other/" "$release/BUILDINFO" >"$work/other/BUILDINFO"
chmod 644 "$work/other/"*
rebuild "$work/other" SHA256SUMS >"$work/out" 2>&1
status=$?
[ "$status" -eq 2 ] || { cat "$work/out"; fail "another commit gave status $status, wanted 2"; }
grep -q "git checkout $other" "$work/out" || { cat "$work/out"; fail "the commit to check out is not named"; }
echo "rebuilt bit for bit by another builder; a wrong hash and another commit are refused"
