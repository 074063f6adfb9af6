#!/bin/sh
# Builds the release package of a build tree into a temporary folder and
# checks its metadata and that it holds exactly the expected files.
#
# usage: check_package.sh deb BUILD_DIR VERSION CONTACT FILE...
#        check_package.sh zip BUILD_DIR VERSION FILE...
set -u
kind=$1 build=$2 version=$3
shift 3
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

generator=$(echo "$kind" | tr '[:lower:]' '[:upper:]')
cpack -G "$generator" -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
package=$(ls "$work"/*."$kind" 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no .$kind made"

case $kind in
deb)
  contact=$1
  shift
  field() { dpkg-deb --field "$package" "$1"; }
  [ "$(field Package)" = shgetspecialfolderlocation ] || fail "Package is '$(field Package)'"
  [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
  case $(field Maintainer) in *"<$contact>") ;; *) fail "Maintainer is '$(field Maintainer)'" ;; esac
  case $(field Depends) in *libc6*) ;; *) fail "Depends is '$(field Depends)'" ;; esac
  [ -n "$(field Description)" ] || fail "no Description"
  dpkg -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort >"$work/got"
  # The packaged program runs on its own.
  dpkg-deb -x "$package" "$work/root"
  out=$(env -i HOME=/home/u "$work/root/usr/bin/SHGetSpecialFolderLocation" 5) ||
    fail "the packaged program fails"
  [ "$out" = "CSIDL_PERSONAL
/home/u/Documents" ] || fail "the packaged program writes '$out'"
  ;;
zip)
  cmake -E tar tf "$package" | grep -v '/$' | LC_ALL=C sort >"$work/got"
  ;;
*) fail "unknown kind $kind" ;;
esac

printf '%s\n' "$@" | LC_ALL=C sort >"$work/want"
cmp -s "$work/want" "$work/got" ||
  { diff -u "$work/want" "$work/got"; fail "the package holds other files"; }
echo "$(basename "$package"): $*"
