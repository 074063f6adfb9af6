#!/bin/sh
# The folder tables of the README and the manual page name the same folders
# as the usage listing, in its order: each (ID, name) pair of the golden
# usage file, and no other.
#
# usage: check_folder_tables.sh USAGE README MANUAL
set -u
. "$(dirname "$0")/../lib.sh"
usage=$1 readme=$2 manual=$3
make_work

sed -n 's/^\(CSIDL_[A-Z_]*\) - \([0-9]*\)$/\2 \1/p' "$usage" >"$work/usage"
[ -s "$work/usage" ] || fail "no folders in $usage"
# README: | ID | name | on Linux |
sed -n 's/^| \([0-9]*\) | \(CSIDL_[A-Z_]*\) |.*/\1 \2/p' "$readme" >"$work/readme"
# The manual: name, a tab, the ID, a tab.
tab=$(printf '\t')
sed -n "s/^\(CSIDL_[A-Z_]*\)$tab\([0-9]*\)$tab.*/\2 \1/p" "$manual" >"$work/manual"
for doc in readme manual; do
  cmp -s "$work/usage" "$work/$doc" ||
    { diff "$work/usage" "$work/$doc"; fail "the $doc's folder table differs from the usage listing"; }
done
echo "the README's and the manual's folder tables are the usage listing's $(wc -l <"$work/usage") folders"
