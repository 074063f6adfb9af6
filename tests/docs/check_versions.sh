#!/bin/sh
# Every release file that the docs name by its version (the package's name,
# then - or _, then a version) names the project's VERSION, so that what a
# user copies from them is the release at hand; and so does every "(now
# X.Y.Z)".
#
# usage: check_versions.sh VERSION FILE...
set -u
. "$(dirname "$0")/../lib.sh"
version=$1
shift
other=$(grep -HnoE 'shgetspecialfolderlocation[-_][0-9]+\.[0-9]+\.[0-9]+|\(now [0-9]+\.[0-9]+\.[0-9]+\)' "$@" |
  grep -vE "[-_(]$version\)?\$" | grep -v "now $version)")
[ -z "$other" ] || fail "versions other than $version: $other"
echo "the docs name release $version throughout"
