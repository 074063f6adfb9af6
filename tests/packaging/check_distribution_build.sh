#!/bin/sh
# Builds the sources as a distribution's packaging does: with its own
# compiler flags, a fortification level among them, and its own
# documentation folder. The build must not warn (no "_FORTIFY_SOURCE
# redefined"), and the install must put the documentation where it was
# asked to.
#
# usage: check_distribution_build.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source=$1
make_work
dump_on_fail "$work/log"
export LC_ALL=C

CXXFLAGS="-g -O2 -D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security" \
  cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_DOCDIR=share/doc/distribution-docs >"$work/log" 2>&1 ||
  fail "configure"
cmake --build "$work/build" --target SHGetSpecialFolderLocation >"$work/log" 2>&1 ||
  fail "build"
if grep -q 'warning' "$work/log"; then fail "the build warns"; fi
grep -q 'D_FORTIFY_SOURCE=3' "$work/build/src/CMakeFiles/SHGetSpecialFolderLocation.dir/flags.make" ||
  fail "the distribution's fortification level is not used"
cmake --build "$work/build" >"$work/log" 2>&1 || fail "build of the rest"
cmake --install "$work/build" --prefix "$work/prefix" >"$work/log" 2>&1 || fail "install"
for file in copyright changelog.gz; do
  [ -f "$work/prefix/share/doc/distribution-docs/$file" ] ||
    fail "$file is not in the documentation folder asked for"
done
echo "a distribution's flags and documentation folder are used, without a warning"
