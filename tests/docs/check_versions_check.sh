#!/bin/sh
# check_versions.sh on docs of its own, each holding a version number as
# the docs write one: the release's, also with Windows's fourth part 0,
# and numbers that are no version pass; another version, in either form,
# fails, as do the example numbers of windows.md anywhere else.
#
# usage: check_versions_check.sh
set -u
. "$(dirname "$0")/../lib.sh"
check=$(cd "$(dirname "$0")" && pwd)/check_versions.sh
make_work
# status|the doc's name|its text|why
while IFS='|' read -r status name text why; do
  rm -rf "$work/docs" && mkdir "$work/docs" || exit 2
  printf 'Release %s here.\n' "$text" >"$work/docs/$name"
  sh "$check" 1.7.0 "$work/docs/$name" >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: the check exits with $got, not $status"; }
  echo "ok: $why"
done <<'ROWS'
0|README.md|1.7.0|the release's version
0|README.md|1.7.0.0|the release's version as Windows writes it
0|README.md|1.7 and 1.2.3.4.5 and 10.0.19041.1|numbers of other lengths
0|windows.md|1.10.0 and 1.9.0|windows.md's example of a host's order
1|README.md|1.6.0|another version
1|README.md|1.6.0.0|another version as Windows writes it
1|README.md|1.7.0 and 1.7.1|the release's version and another
1|README.md|1.10.0|windows.md's example number elsewhere
ROWS
echo "ok: check_versions.sh passes the release's version alone and fails on another"
