#!/bin/sh
# Builds the release package of a build tree into a temporary folder and
# checks that it holds exactly the expected files, as an archive should
# (check_deb.sh checks what a .deb says of itself).
#
# usage: check_package.sh [--same-as-under-umask MASK] deb|zip|tgz BUILD_DIR FILE...
#
# Every archive's members must be owned by root, folders and programs 0755
# and other files 0644, whatever the umask the package was made under and
# whoever made it. --same-as-under-umask makes the package a second time
# under MASK and wants the same bytes. The tools' output is parsed in the C
# locale, whatever the user's.
set -u
. "$(dirname "$0")/../lib.sh"
export LC_ALL=C
here=$(dirname "$0")
other_umask=
if [ "$1" = --same-as-under-umask ]; then
  other_umask=$2
  shift 2
fi
kind=$1 build=$2
shift 2
make_work

generator=$(echo "$kind" | tr '[:lower:]' '[:upper:]')
suffix=$kind
[ "$kind" = tgz ] && suffix=tar.gz
make_package() {
  sh "$here/../../packaging/make_package.sh" "$build" "$1" "$generator" \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
}
make_package "$work"
# shellcheck disable=SC2012 # the build names its package
package=$(ls "$work"/*."$suffix" 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no .$kind made"
if [ -n "$other_umask" ]; then
  (umask "$other_umask" && make_package "$work/other")
  cmp -s "$package" "$work/other/$(basename "$package")" ||
    fail "the package made under umask $other_umask differs from the one made under $(umask)"
fi

case $kind in
deb)
  # Every member of the ar archive has the mode 100644 in its header, as
  # Debian's own packages have it, whatever the umask it was made under.
  modes=$(/usr/bin/python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
offset = 8
while offset + 60 <= len(data):
    header = data[offset:offset + 60]
    print(header[:16].decode().strip(), header[40:48].decode().strip())
    size = int(header[48:58])
    offset += 60 + size + size % 2
' "$package")
  [ -n "$modes" ] || fail "the .deb has no members"
  printf '%s\n' "$modes" | awk '$2 != "100644" { bad = 1 } END { exit bad }' ||
    fail "ar members with other modes than 100644: $modes"
  dpkg -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort >"$work/got"
  ;;
zip | tgz)
  cmake -E tar tf "$package" | grep -v '/$' | LC_ALL=C sort >"$work/got"
  ;;
*) fail "unknown kind $kind" ;;
esac

# Each member's mode and name, then its owner when the listing has one.
case $kind in
deb) dpkg-deb --fsys-tarfile "$package" | tar -tv --numeric-owner |
  awk '{ print $1, $NF, $2 }' ;;
tgz) tar -tvzf "$package" --numeric-owner | awk '{ print $1, $NF, $2 }' ;;
zip) unzip -Z "$package" | awk '$1 ~ /^[-d]/ { print $1, $NF }' ;;
esac >"$work/modes"
# A zip keeps its owners in each member's Unix UID/GID field, if it has one:
# four bytes of UID and four of GID, which must be root's.
if [ "$kind" = zip ]; then
  zipinfo -v "$package" | grep -A1 'ID 0x7875' | grep -v 'ID 0x7875' | grep -v '^--' |
    grep -vx ' *01 04 00 00 00 00 04 00 00 00 00\.' &&
    fail "a member's Unix UID/GID field names another owner than root (above)"
fi
[ -s "$work/modes" ] || fail "no members listed"
while read -r mode name owner; do
  case $mode in
  d*) want=drwxr-xr-x ;;
  *) case $name in
    */bin/* | *.exe) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
    esac ;;
  esac
  [ "$mode" = "$want" ] || fail "$name has mode $mode, wanted $want"
  [ -z "$owner" ] || [ "$owner" = 0/0 ] || fail "$name is owned by $owner"
done <"$work/modes"

printf '%s\n' "$@" | LC_ALL=C sort >"$work/want"
cmp -s "$work/want" "$work/got" ||
  { diff -u "$work/want" "$work/got"; fail "the package holds other files"; }
echo "$(basename "$package"): $*"
