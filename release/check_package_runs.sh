#!/bin/sh
# tools/package as a caller runs it: with no SOURCE_DATE_EPOCH the release
# carries the last commit's time, and BUILDINFO says so; and its files and
# BUILDINFO are the same bytes whatever the caller's locale. Leaves that
# release in build/packages.
#
# usage: check_package_runs.sh   (in the work tree)
set -u
. "$(dirname "$0")/../tests/lib.sh"
cd "$(dirname "$0")/.." || exit 2
make_work

package() { # LOCALE
  env -u SOURCE_DATE_EPOCH LC_ALL="$1" LANG="$1" tools/package >"$work/log" 2>&1 ||
    { tail -n 40 "$work/log"; fail "tools/package in $1"; }
}
package fr_FR.UTF-8
cp build/packages/SHA256SUMS "$work/SHA256SUMS.fr_FR"
cp build/packages/BUILDINFO "$work/BUILDINFO.fr_FR"
package C
commit_time=$(sh packaging/source_commit.sh time) || fail "no commit time for these sources"
epoch=$(sed -n 's/^SOURCE_DATE_EPOCH: //p' build/packages/BUILDINFO)
[ "$epoch" = "$commit_time" ] || fail "BUILDINFO's epoch is '$epoch', the commit's time $commit_time"
for file in SHA256SUMS BUILDINFO; do
  cmp -s "$work/$file.fr_FR" build/packages/$file ||
    { diff "$work/$file.fr_FR" build/packages/$file; fail "the release's $file differs by locale"; }
done
echo "made at the commit's time, $commit_time, and the same in fr_FR.UTF-8 and C"
