#!/bin/sh
# Starts or stops the Wine server of WINEPREFIX, with all of its output sent
# away so that no test's pipe is held open by it.
#
# usage: cmake/wine/server.sh start|stop   (with WINEPREFIX set)
set -u
: "${WINEPREFIX:?set WINEPREFIX}"
case ${1:-} in
start)
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  exit 0 ;;
stop)
  wineserver -k </dev/null >/dev/null 2>&1
  exit 0 ;;
*)
  echo "usage: cmake/wine/server.sh start|stop" >&2
  exit 2 ;;
esac
