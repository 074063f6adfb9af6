#!/bin/sh
# check_reuse.sh on a tree of its own, laid out as the sources are (LICENSE,
# LICENSES/MIT.txt a link to it, .reuse/dep5, a list of the files as an
# unpacked source tarball has it): it passes that, and fails on each fault
# a row plants (a file that names a licence whose text is not there, the
# licence's text gone, no dep5, a dep5 of another copyright holder).
#
# usage: check_reuse_check.sh SOURCE_DIR
set -u
. "$(dirname "$0")/lib.sh"
check=$(cd "$(dirname "$0")" && pwd)/check_reuse.sh
make_work
# status|what is done to the tree|what the check must say|why
while IFS='|' read -r status plant said why; do
  tree=$work/tree
  rm -rf "$tree" && mkdir -p "$tree/packaging" "$tree/LICENSES" "$tree/.reuse" || exit 2
  cp "$1/packaging/source_files.sh" "$tree/packaging/" || exit 2
  printf 'MIT License\n\nCopyright (c) 2026 The Authors\n' >"$tree/LICENSE"
  ln -s ../LICENSE "$tree/LICENSES/MIT.txt"
  printf '%s\n' "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "Upstream-Name: example" "" "Files: *" "Copyright: 2026 The Authors" "License: MIT" >"$tree/.reuse/dep5"
  echo 'echo hello' >"$tree/hello.sh"
  (cd "$tree" && eval "$plant") || exit 2
  (cd "$tree" && find . -path ./packaging/source_files -prune -o \( -type f -o -type l \) -print |
    sed 's|^\./||' | LC_ALL=C sort >packaging/source_files) || exit 2
  sh "$check" "$tree" >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: the check exits with $got, not $status"; }
  grep -qF "$said" "$work/out" || { cat "$work/out"; fail "$why: the check does not say '$said'"; }
  echo "ok: $why"
done <<'ROWS'
0|:|the sources follow the REUSE rules|the sources as they are laid out
1|printf '# SPDX-License-Identifier: GPL-3.0-only\necho hello\n' >hello.sh|GPL-3.0-only|a file under a licence whose text is not there
1|rm LICENSES/MIT.txt|Missing licenses: MIT|the licence's text gone
1|rm .reuse/dep5|hello.sh|no dep5
1|sed -i 's/^Copyright: .*/Copyright: 2026 Someone Else/' .reuse/dep5|does not name LICENSE's copyright holder|a dep5 of another copyright holder
ROWS
echo "ok: check_reuse.sh passes the sources as they are laid out and fails on each fault"
