#!/bin/sh
# Runs a linter over the sources of a tree as CONTRIBUTING.md asks:
# clang-format's style (.clang-format) over every C and C++ file, or the
# checks of shellcheck (.shellcheckrc) over every shell script (a .sh
# file, or a file whose first line starts it with sh, dash or bash). The
# build trees and git's own folder are left out. Prints what the linter
# found, and exits 1 if it found anything, 0 if not.
#
# usage: lint.sh clang-format|shellcheck SOURCE_DIR
set -u
. "$(dirname "$0")/lib.sh"
[ $# -eq 2 ] || { echo "usage: lint.sh clang-format|shellcheck SOURCE_DIR"; exit 2; }
linter=$1
cd "$2" || exit 2
make_work
# The files of the tree, a line each, as ./PATH in a stable order.
files() { find . \( -path ./build -o -path ./.git \) -prune -o -type f -print | LC_ALL=C sort; }
case $linter in
clang-format)
  files | grep -E '\.(c|cc|cpp|h|hpp)$' >"$work/files"
  options="--dry-run --Werror" ;;
shellcheck)
  files | while read -r file; do
    case $file in
    *.sh) echo "$file" ;;
    *) head -n 1 "$file" 2>/dev/null | grep -qE '^#! *(/usr)?/bin/(env +)?(sh|dash|bash)( |$)' && echo "$file" ;;
    esac
  done >"$work/files"
  options= ;;
*) echo "lint.sh: no linter $linter"; exit 2 ;;
esac
command -v "$linter" >/dev/null || fail "no $linter here (tools/install-deps build installs it)"
[ -s "$work/files" ] || fail "no file for $linter in $2"
# File names hold no line feed: the tree is the project's own.
# shellcheck disable=SC2086
tr '\n' '\0' <"$work/files" | xargs -0 "$linter" $options >"$work/out" 2>&1
status=$?
if [ "$status" -ne 0 ] || [ -s "$work/out" ]; then
  cat "$work/out"
  fail "$linter finds the above in $(grep -c . "$work/files") files of $2"
fi
echo "$linter: nothing to say of $(grep -c . "$work/files") files"
