#!/bin/sh
# tools/docs --check, on a copy of the docs with one fault planted a row:
# it must pass on the docs as committed and fail, with its status and its
# words, on each fault, and tools/docs must then write the docs back as
# committed; and on a program that answers otherwise than the real one
# (fails, writes to stderr, names no folder, gives a path outside the
# fixture, makes no folder, or a file, for 0x8000), it must stop with
# status 2.
#
# usage: check_docs_check.sh SOURCE_DIR TREE [EMULATOR...]
set -u
. "$(dirname "$0")/../lib.sh"
source=$1 tree=$2
shift 2
make_work
copy=$work/source
for file in tools/docs tests/lib.sh packaging/description.sh README.md CONTRIBUTING.md \
  man/SHGetSpecialFolderLocation.1.in docs/releasing.md; do
  mkdir -p "$copy/$(dirname "$file")" && cp "$source/$file" "$copy/$file" || exit 2
done
# run_docs [--check]: the copy's tools/docs on TREE and its emulator.
set -- "$tree" "$@"
run_docs() { sh "$copy/tools/docs" "$@" >"$work/out" 2>&1; }
run_docs --check "$@" || { cat "$work/out"; fail "the committed docs do not pass"; }

# status#file#sed expression#what tools/docs --check says#why
while IFS='#' read -r status file expression said why; do
  [ -n "$status" ] || continue
  cp "$source/$file" "$copy/$file" || exit 2
  sed -i "$expression" "$copy/$file"
  ! cmp -s "$source/$file" "$copy/$file" || fail "the row '$why' plants no fault in $file"
  run_docs --check "$@"
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: tools/docs --check exits with $got, not $status"; }
  grep -qF "$said" "$work/out" || { cat "$work/out"; fail "$why: tools/docs --check does not say '$said'"; }
  if [ "$status" = 1 ] && ! grep -q 'counts the named folders' "$work/out"; then
    run_docs "$@" || { cat "$work/out"; fail "$why: tools/docs does not write the docs"; }
    cmp -s "$source/$file" "$copy/$file" || fail "$why: tools/docs does not write $file back as committed"
  fi
  cp "$source/$file" "$copy/$file" || exit 2
done <<'ROWS'
1#README.md#s/^| 20 | CSIDL_FONTS | data home\/fonts |$/| 20 | CSIDL_FONTS | data home |/#are not what the program and release/files say#a changed cell of the README's table
1#README.md#/^| 5 | CSIDL_PERSONAL /d#are not what the program and release/files say#a row gone from the README's table
1#README.md#s/ 14 (~\/Videos),//#are not what the program and release/files say#a folder gone from the README's list of unnamed folders
1#man/SHGetSpecialFolderLocation.1.in#s/^CSIDL_STARTUP\t7\t.*/CSIDL_STARTUP\t7\tconfig home/#are not what the program and release/files say#a changed cell of the manual's table
1#man/SHGetSpecialFolderLocation.1.in#s/^(22, 23, 24, 35, 45 and 46)$/(22, 23, 24 and 35)/#are not what the program and release/files say#folders gone from the manual's shared ones
1#man/SHGetSpecialFolderLocation.1.in#s/ 28 (data home),/ 28 (data home), 29 (data home),/#are not what the program and release/files say#a folder too many in the manual's unnamed ones
1#docs/releasing.md#s/^| `LATEST` | the version/| `LATEST` | a version/#are not what the program and release/files say#a changed row of the table of release files
1#docs/releasing.md#/^| `LICENSE` |/d#are not what the program and release/files say#a release file gone from the table
1#README.md#s/lists the folders it knows by name/lists the 22 folders it knows by name/#counts the named folders#a count of the named folders in the README's prose
1#CONTRIBUTING.md#s/the named folders (two arrays/the 23 named folders (two arrays/#counts the named folders#a count of the named folders in CONTRIBUTING's prose
1#README.md#s/lists the folders it knows by name/lists the tool's own 22 by name/#counts the named folders#the tool's own count in the README's prose
2#README.md#/tools\/docs: unnamed/,/tools\/docs: end/{/tools\/docs: end/d}#leaves unnamed open#a part left open
2#docs/releasing.md#s/tools\/docs: release-files/tools\/docs: release-notes/#marks release-notes, which it does not write#a part that tools/docs does not write
2#man/SHGetSpecialFolderLocation.1.in#/tools\/docs: shared/,/tools\/docs: end/d#marks no shared#a part no longer marked
ROWS
# A program that answers otherwise than the real one stops tools/docs,
# with status 2: it gives no docs to go by. Each wrapper runs the program
# ("$@", its last word the folder asked for, if any) or answers for it.
shift
# wrapper NAME: the wrapper on standard input, as $work/NAME.
wrapper() { { echo '#!/bin/sh' && echo 'for last; do :; done' && cat; } >"$work/$1" || exit 2; }
wrapper noisy <<'SH'
echo "a warning" >&2
exec "$@"
SH
wrapper elsewhere <<'SH'
if [ "$last" = $((0x4000 + 5)) ]; then printf 'CSIDL_PERSONAL\n/elsewhere/Documents\n'; else exec "$@"; fi
SH
wrapper no_usage <<'SH'
case $last in *SHGetSpecialFolderLocation) exit 1 ;; esac
exec "$@"
SH
wrapper no_names <<'SH'
case $last in *SHGetSpecialFolderLocation) echo "no folders here"; exit 0 ;; esac
exec "$@"
SH
wrapper fails <<'SH'
[ "$last" != $((0x4000 + 5)) ] || exit 1
exec "$@"
SH
wrapper makes_nothing <<'SH'
[ "$last" != $((0x8000 + 5)) ] || { printf 'CSIDL_PERSONAL\n%s/Documents\n' "$HOME"; exit 0; }
exec "$@"
SH
wrapper makes_a_file <<'SH'
[ "$last" != $((0x8000 + 5)) ] || { mkdir -p "$HOME" && : >"$HOME/Documents"; printf 'CSIDL_PERSONAL\n%s/Documents\n' "$HOME"; exit 0; }
exec "$@"
SH
# status|wrapper|what tools/docs --check says|why
while IFS='|' read -r status name said why; do
  run_docs --check "$tree" sh "$work/$name" "$@"
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: tools/docs --check exits with $got, not $status"; }
  grep -qF "$said" "$work/out" || { cat "$work/out"; fail "$why: tools/docs --check does not say '$said'"; }
done <<'ROWS'
2|noisy|folder 0: a warning|a program that writes to its standard error
2|elsewhere|a folder outside the fixture|a program that gives a folder outside the fixture
2|no_usage|the program gives no usage listing|a program whose listing fails
2|no_names|the usage listing names no folder|a program whose listing names no folder
2|fails|folder 5: the program failed|a program that fails for a folder
2|makes_nothing|0x8000 makes no folder 5|a program whose 0x8000 makes nothing
2|makes_a_file|0x8000 makes no folder 5|a program whose 0x8000 makes a file
ROWS
# Words that stand where an option could: no TREE.
sh "$copy/tools/docs" --other "$tree" >"$work/out" 2>&1
[ $? -eq 2 ] && grep -q "^usage: tools/docs" "$work/out" ||
  { cat "$work/out"; fail "an option that tools/docs does not know: no usage and status 2"; }
echo "ok: tools/docs --check fails on each planted fault, and tools/docs mends it"
