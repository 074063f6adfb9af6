#!/bin/sh
# The table of release files in DOC is the release's description, row for
# row: each file that the release's description (packaging/description.sh)
# names, in backticks, with whom it is for, in the order the description
# gives them, then SHA256SUMS.
#
# usage: check_release_table.sh DESCRIPTION DOC
set -u
. "$(dirname "$0")/../lib.sh"
description=$1 doc=$2
make_work
describe() { sh "$(dirname "$0")/../../packaging/description.sh" "$description" "$@"; }
describe files | while read -r file; do
  printf '| `%s` | %s |\n' "$file" "$(describe field "$file" for)"
done >"$work/want"
echo '| `SHA256SUMS` | `sha256sum -c SHA256SUMS` checks the others |' >>"$work/want"
awk '/^\| file \| for \|$/ { table = 1; getline; next } table && /^\|/ { print; next } table { exit }' \
  "$doc" >"$work/got"
cmp -s "$work/want" "$work/got" ||
  { diff "$work/want" "$work/got"; fail "$doc's table of release files is not the release's description"; }
echo "$doc lists the $(($(wc -l <"$work/want") - 1)) release files as the build describes them"
