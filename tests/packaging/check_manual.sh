#!/bin/sh
# Lints the manual page with both formatters and checks that it shows the
# project's version. Any message counts as a failure.
#
# usage: check_manual.sh PAGE VERSION
set -u
page=$1 version=$2
status=0
messages=$(mandoc -T lint -W warning "$page" 2>&1) || status=1
[ -z "$messages" ] || { echo "mandoc -T lint:"; echo "$messages"; status=1; }
messages=$(groff -mandoc -ww -z "$page" 2>&1) || status=1
[ -z "$messages" ] || { echo "groff -ww -z:"; echo "$messages"; status=1; }
# The rendered page without its overstrikes for bold and underline.
bs=$(printf '\b')
mandoc -T ascii "$page" | sed "s/.$bs//g" | grep -q "SHGetSpecialFolderLocation $version" ||
  { echo "FAIL: the page does not show version $version"; status=1; }
[ $status -eq 0 ] && echo "clean: $page"
exit $status
