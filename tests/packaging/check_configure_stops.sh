#!/bin/sh
# Configures that CMake must stop, before anything is built, with a
# message that says why: a row each, with the option given and the words
# the message must hold.
#
# usage: check_configure_stops.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
make_work
dump_on_fail "$work/out"
# option|words of the message|why
while IFS='|' read -r option words why; do
  rm -rf "$work/build"
  cmake -S "$1" -B "$work/build" "$option" -DBUILD_TESTING=OFF >"$work/out" 2>&1 && fail "$why: the configure went through"
  tr -s ' \n' '  ' <"$work/out" | grep -qF "$words" || fail "$why: the configure stopped without saying why"
  echo "ok: $why: it stops, saying so"
done <<'ROWS'
-DCMAKE_SYSTEM_NAME=Darwin|has no shell binding for Darwin: it builds for Windows and for Linux|a system without a binding (macOS, with this machine's compiler)
-DTOOL_PORTABLE=ON|TOOL_PORTABLE is now TOOL_STATIC: configure with -DTOOL_STATIC=ON|the static build asked for by its name before 1.7.0
ROWS
