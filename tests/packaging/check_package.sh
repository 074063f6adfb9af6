#!/bin/sh
# Builds the release package of a build tree into a temporary folder and
# checks its metadata and that it holds exactly the expected files.
#
# usage: check_package.sh [--hardened] [--same-as-under-umask MASK] deb BUILD_DIR NAME VERSION CONTACT FILE...
#        check_package.sh [--same-as-under-umask MASK] zip|tgz BUILD_DIR NAME VERSION FILE...
#
# A .deb must also pass lintian, pedantic tags included, with no error or
# warning; with --hardened, its program must pass hardening-check too.
# Every archive's members must be owned by root, folders and programs 0755
# and other files 0644, whatever the umask the package was made under and
# whoever made it. --same-as-under-umask makes the package a second time
# under MASK and wants the same bytes. The tools' output is parsed in the C
# locale, whatever the user's.
set -u
. "$(dirname "$0")/../lib.sh"
export LC_ALL=C
here=$(dirname "$0")
hardened=no
other_umask=
while :; do
  case $1 in
  --hardened) hardened=yes; shift ;;
  --same-as-under-umask) other_umask=$2; shift 2 ;;
  *) break ;;
  esac
done
kind=$1 build=$2 name=$3 version=$4
shift 4
make_work

generator=$(echo "$kind" | tr '[:lower:]' '[:upper:]')
suffix=$kind
[ "$kind" = tgz ] && suffix=tar.gz
make_package() {
  sh "$here/../../packaging/make_package.sh" "$build" "$1" "$generator" \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
}
make_package "$work"
package=$(ls "$work"/*."$suffix" 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no .$kind made"
if [ -n "$other_umask" ]; then
  (umask "$other_umask" && make_package "$work/other")
  cmp -s "$package" "$work/other/$(basename "$package")" ||
    fail "the package made under umask $other_umask differs from the one made under $(umask)"
fi

case $kind in
deb)
  contact=$1
  shift
  field() { dpkg-deb --field "$package" "$1"; }
  [ "$(field Package)" = "$name" ] || fail "Package is '$(field Package)'"
  [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
  case $(field Maintainer) in *"<$contact>") ;; *) fail "Maintainer is '$(field Maintainer)'" ;; esac
  case $(field Depends) in *libc6*) ;; *) fail "Depends is '$(field Depends)'" ;; esac
  [ -n "$(field Description)" ] || fail "no Description"
  [ "$(field Homepage)" = "$(sh "$(dirname "$0")/../../packaging/description.sh" "$build/release.description" release homepage)" ] ||
    fail "Homepage is '$(field Homepage)'"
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
  # The packaged program runs on its own.
  dpkg-deb -x "$package" "$work/root"
  mkdir -p "$work/home/Documents"
  out=$(env -i HOME="$work/home" "$work/root/usr/bin/SHGetSpecialFolderLocation" 5) ||
    fail "the packaged program fails"
  [ "$out" = "CSIDL_PERSONAL
$work/home/Documents" ] || fail "the packaged program writes '$out'"

  perl "$here/check_copyright.pl" "$work/root/usr/share/doc/$name/copyright" \
    "$here/../../LICENSE" || fail "the copyright file is not as dpkg must read it"
  lintian --allow-root --pedantic --display-level '>=warning' "$package" >"$work/lintian" 2>&1
  if grep -E '^[EW]: ' "$work/lintian"; then fail "lintian reports the tags above"; fi
  zcat "$work/root/usr/share/doc/$name/changelog.gz" >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version"
  if [ "$hardened" = yes ]; then
    # Control-flow protection is marked only when every object linked in
    # has it; where the C library's own start files lack it, no program can.
    cf=
    start_files=$(cc -print-file-name=Scrt1.o)
    readelf -n "$start_files" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || cf=--nocfprotection
    hardening-check --quiet $cf "$work/root/usr/bin/SHGetSpecialFolderLocation" ||
      fail "hardening-check"
  fi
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
