#!/bin/sh
# tools/bump-version in a copy of the sources: to 9.8.7 on a given day, it
# changes project()'s VERSION, makes the unreleased changes 9.8.7's under
# a new, empty "## Unreleased", and leaves the docs naming 9.8.7 alone
# (docs.versions' check) with their tables as tools/docs writes them; the
# old version stays only in the changelog's older sections. A version not
# of three numbers, the version at hand, or a changelog with nothing
# unreleased is refused with nothing changed.
#
# usage: check_bump_version.sh SOURCE_DIR
set -u
. "$(dirname "$0")/lib.sh"
source=$1
make_work
dump_on_fail "$work/log"
copy=$work/source
mkdir "$copy" || exit 2
(cd "$source" && tar -cf - --exclude=./build --exclude=./.git .) | (cd "$copy" && tar -xf -) ||
  fail "the sources cannot be copied"
old=$(sed -n 's/^  VERSION \([0-9.]*\)$/\1/p' "$copy/CMakeLists.txt")
[ -n "$old" ] || fail "no version in CMakeLists.txt"

# status|arguments|why: each refused, the copy then unchanged.
(cd "$copy" && find . -type f -exec sha256sum {} + | sort) >"$work/before"
while IFS='|' read -r status arguments why; do
  # shellcheck disable=SC2086 # the arguments are words
  sh "$copy/tools/bump-version" $arguments >"$work/log" 2>&1
  got=$?
  [ "$got" = "$status" ] || fail "$why: status $got, not $status"
  (cd "$copy" && find . -type f -exec sha256sum {} + | sort) | cmp -s - "$work/before" ||
    fail "$why: the sources changed"
done <<ROWS
2|1.7|a version of two numbers
2|1.7.0-rc1|a version with a suffix
2|$old|the version at hand
2|9.8.7 tomorrow|a day that is no date
ROWS
cp "$copy/CHANGELOG.md" "$work/changelog"
awk '/^## Unreleased$/ { print; skip = 1; next } skip && /^## / { skip = 0 } !skip' "$work/changelog" \
  >"$copy/CHANGELOG.md"
sh "$copy/tools/bump-version" 9.8.7 >"$work/log" 2>&1 && fail "a changelog with nothing unreleased is taken"
cp "$work/changelog" "$copy/CHANGELOG.md"

sh "$copy/tools/bump-version" 9.8.7 2027-01-02 >"$work/log" 2>&1 || fail "tools/bump-version 9.8.7 fails"
grep -qx '  VERSION 9.8.7' "$copy/CMakeLists.txt" || fail "CMakeLists.txt's VERSION is not 9.8.7"
[ "$(grep '^## ' "$copy/CHANGELOG.md" | sed -n '1p;2p;3p' | paste -sd'|' -)" = \
  "## Unreleased|## 9.8.7 (2027-01-02)|$(grep '^## ' "$work/changelog" | sed -n 2p)" ] ||
  fail "the changelog's headings are $(grep '^## ' "$copy/CHANGELOG.md" | head -n 3 | paste -sd'|' -)"
# The unreleased items, word for word, are now 9.8.7's.
section() { awk -v heading="$2" '$0 == heading { on = 1; next } on && /^## / { exit } on' "$1"; }
[ "$(section "$work/changelog" "## Unreleased" | grep -v '^$')" = \
  "$(section "$copy/CHANGELOG.md" "## 9.8.7 (2027-01-02)" | grep -v '^$')" ] ||
  fail "9.8.7's section is not what was unreleased"
! section "$copy/CHANGELOG.md" "## Unreleased" | grep -q . || fail "## Unreleased is not empty"
docs=$(cd "$copy" && find . -name build -prune -o -name '*.md' ! -name CHANGELOG.md -print)
# shellcheck disable=SC2086 # the file names are words
(cd "$copy" && sh tests/docs/check_versions.sh 9.8.7 $docs) >"$work/log" 2>&1 ||
  fail "the docs name another version than 9.8.7"
for doc in $docs; do
  ! grep -qF "$old" "$copy/$doc" || fail "$doc still names $old"
done
sh "$copy/tools/docs" --check >"$work/log" 2>&1 || fail "the docs' tables are not what tools/docs writes"
echo "ok: tools/bump-version changes the version in CMakeLists.txt, the changelog and the docs"
