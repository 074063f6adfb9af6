#!/bin/sh
# Starts or stops the Wine server of WINEPREFIX, with all of its output sent
# away so that no test's pipe is held open by it; a stop fails when a
# server of the prefix's is still running after it.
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
  wineserver -w </dev/null >/dev/null 2>&1
  # No server of this prefix's is left behind.
  for process in /proc/[0-9]*; do
    case $(cat "$process/comm" 2>/dev/null) in wineserver*) ;; *) continue ;; esac
    tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "FAIL: the Wine server of $WINEPREFIX still runs (process ${process#/proc/})"
    exit 1
  done
  exit 0 ;;
*)
  echo "usage: cmake/wine/server.sh start|stop" >&2
  exit 2 ;;
esac
