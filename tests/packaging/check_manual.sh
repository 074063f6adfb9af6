#!/bin/sh
# Lints the manual page with both formatters, checks that it shows the
# project's version, and renders it at 80 columns, as man does on a
# terminal, for what the lints do not see: a line past the margin, a space
# before punctuation, and a code line in EXAMPLES indented further than
# its block (a tab that an earlier tab stop sends far to the right). Any
# message counts as a failure.
#
# usage: check_manual.sh PAGE VERSION
set -u
. "$(dirname "$0")/../lib.sh"
page=$1 version=$2
make_work
status=0
messages=$(mandoc -T lint -W warning "$page" 2>&1) || status=1
[ -z "$messages" ] || { echo "mandoc -T lint:"; echo "$messages"; status=1; }
messages=$(groff -mandoc -ww -z "$page" 2>&1) || status=1
[ -z "$messages" ] || { echo "groff -ww -z:"; echo "$messages"; status=1; }
# The rendered page without its overstrikes for bold and underline.
bs=$(printf '\b')
mandoc -T ascii "$page" | sed "s/.$bs//g" | grep -q "SHGetSpecialFolderLocation $version" ||
  { echo "FAIL: the page does not show version $version"; status=1; }
# groff as man-db runs it, at 80 columns, in ASCII so that a column is a
# byte, overstrikes off.
LC_ALL=C MANWIDTH=80 MAN_KEEP_FORMATTING='' man -l -E ascii "$page" 2>/dev/null |
  sed "s/.$bs//g" >"$work/manual"
rendered=$work/manual
[ -s "$rendered" ] || { echo "FAIL: man renders nothing"; status=1; }
long=$(awk 'length($0) > 80' "$rendered")
[ -z "$long" ] || { echo "FAIL: lines past 80 columns:"; echo "$long"; status=1; }
spaced=$(grep -nE '[^ ] +[,.;:)]( |$)' "$rendered" | grep -vE '\.\.\.|[ (]\.[a-z/]' )
[ -z "$spaced" ] || { echo "FAIL: a space before punctuation:"; echo "$spaced"; status=1; }
# The examples' code lines stand at one indent, their bodies two columns in.
far=$(sed -n '/^EXAMPLES/,/^SEE ALSO/p' "$rendered" |
  awk '{ match($0, /^ */) } RLENGTH > 16')
[ -z "$far" ] || { echo "FAIL: EXAMPLES lines indented too far:"; echo "$far"; status=1; }
[ $status -eq 0 ] && echo "clean: $page"
exit $status
