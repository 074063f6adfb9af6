#!/bin/sh
# Configures the sources for a system that the tool has no shell binding
# for (macOS, by CMAKE_SYSTEM_NAME, with this machine's compiler) and
# wants CMake to stop there with a message that says so, before anything
# is built.
#
# usage: check_unknown_system.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
make_work
cmake -S "$1" -B "$work/build" -DCMAKE_SYSTEM_NAME=Darwin >"$work/out" 2>&1
status=$?
dump_on_fail "$work/out"
[ "$status" -ne 0 ] || fail "the configure for Darwin went through"
tr -s ' \n' '  ' <"$work/out" | grep -qF "has no shell binding for Darwin: it builds for Windows and for Linux" ||
  fail "the configure for Darwin stopped without saying why"
echo "a configure for Darwin stops, saying that there is no binding for it"
