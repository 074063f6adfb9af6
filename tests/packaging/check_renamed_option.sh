#!/bin/sh
# A configure that still asks for the static build by its name before
# 1.7.0, -DTOOL_PORTABLE=ON, stops and names TOOL_STATIC, rather than
# making the .deb's build.
#
# usage: check_renamed_option.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
make_work
cmake -S "$1" -B "$work/build" -DTOOL_PORTABLE=ON -DBUILD_TESTING=OFF >"$work/out" 2>&1
status=$?
dump_on_fail "$work/out"
[ "$status" -ne 0 ] || fail "a configure with -DTOOL_PORTABLE=ON went through"
tr -s ' \n' '  ' <"$work/out" | grep -qF "TOOL_PORTABLE is now TOOL_STATIC: configure with -DTOOL_STATIC=ON" ||
  fail "the configure with -DTOOL_PORTABLE=ON stopped without naming TOOL_STATIC"
echo "a configure with the old TOOL_PORTABLE stops, naming TOOL_STATIC"
