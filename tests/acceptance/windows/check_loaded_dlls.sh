#!/bin/sh
# Under Wine: a lookup loads no DLL that a minimal program making the same
# shell calls does not load. Wine's loader names each DLL it loads on
# standard error when WINEDEBUG has +loaddll.
#
# usage: check_loaded_dlls.sh EXE MINIMAL -- WINE...
set -u
. "$(dirname "$0")/../../lib.sh"
exe=$1 minimal=$2
shift 2
require_double_dash "$@"
shift

make_work
# The DLLs a run loads, by base name in lower case, one a line.
loaded() {
  "$@" 5 >/dev/null 2>"$work/log"
  sed -n 's/.*Loaded L"\([^"]*\)".*/\1/p' "$work/log" | sed 's/.*\\//' |
    tr '[:upper:]' '[:lower:]' | grep '\.dll$' | LC_ALL=C sort -u
}
loaded "$@" "$exe" >"$work/tool"
loaded "$@" "$minimal" >"$work/minimal"
[ -s "$work/minimal" ] || { echo "FAIL: no DLL named: is +loaddll on?"; exit 2; }
extra=$(LC_ALL=C comm -23 "$work/tool" "$work/minimal")
[ -z "$extra" ] || { echo "FAIL: the lookup loads more DLLs than the minimal program:"; echo "$extra"; exit 1; }
echo "$(wc -l <"$work/tool") DLLs, as the minimal program's $(wc -l <"$work/minimal")"
exit 0
