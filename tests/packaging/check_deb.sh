#!/bin/sh
# Builds the .deb of a build tree into a temporary folder and checks what
# it says of itself: its fields (name, version, the maintainer with
# CONTACT, the C library it depends on, a description, the home page of
# the release's description), its program running on its own, its
# copyright file as dpkg must read it, lintian with pedantic tags and no
# error or warning, and its changelog's newest entry; with --hardened, its
# program passes hardening-check too. check_package.sh checks its files
# and modes. The tools' output is parsed in the C locale, whatever the
# user's.
#
# usage: check_deb.sh [--hardened] BUILD_DIR NAME VERSION CONTACT
set -u
. "$(dirname "$0")/../lib.sh"
export LC_ALL=C
here=$(dirname "$0")
hardened=no
if [ "$1" = --hardened ]; then
  hardened=yes
  shift
fi
build=$1 name=$2 version=$3 contact=$4
make_work
sh "$here/../../packaging/make_package.sh" "$build" "$work" DEB >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
# shellcheck disable=SC2012 # the build names its package
package=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no .deb made"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
case $(field Maintainer) in *"<$contact>") ;; *) fail "Maintainer is '$(field Maintainer)'" ;; esac
case $(field Depends) in *libc6*) ;; *) fail "Depends is '$(field Depends)'" ;; esac
[ -n "$(field Description)" ] || fail "no Description"
[ "$(field Homepage)" = "$(sh "$here/../../packaging/description.sh" "$build/release.description" release homepage)" ] ||
  fail "Homepage is '$(field Homepage)'"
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
echo "$(basename "$package"): its fields, program, copyright file, lintian and changelog check"
