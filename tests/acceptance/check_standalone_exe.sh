#!/bin/sh
# Checks that a Windows program stands alone on a fresh Windows: a console
# program of the kind that file(1) names KIND, which imports only the
# system's DLLs and is at most 64 KiB once stripped.
#
# usage: check_standalone_exe.sh KIND OBJDUMP STRIP EXE
set -u
kind=$1 objdump=$2 strip=$3 exe=$4
fail() { echo "FAIL: $*"; exit 1; }

head=$(file -b "$exe")
case $head in
"$kind"*) ;;
*) fail "not a '$kind': $head" ;;
esac

dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || fail "no imports found"
for dll in $dlls; do
  case $(printf '%s' "$dll" | tr '[:upper:]' '[:lower:]') in
  kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll | ole32.dll) ;;
  *) fail "imports $dll, which is no system DLL" ;;
  esac
done

stripped=$(mktemp) || exit 2
trap 'rm -f "$stripped"' EXIT
"$strip" -o "$stripped" "$exe" || fail "cannot strip"
size=$(wc -c <"$stripped")
[ "$size" -le 65536 ] || fail "stripped size $size is over 64 KiB"
echo "imports: $dlls; stripped size: $size bytes"
