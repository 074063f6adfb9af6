#!/bin/sh
# Checks that a Windows program stands alone on a fresh 32-bit Windows: a
# PE32 console program for the 80386 that imports only the system's DLLs and
# is at most 64 KiB once stripped.
#
# usage: check_standalone_exe.sh OBJDUMP STRIP EXE
set -u
objdump=$1 strip=$2 exe=$3
fail() { echo "FAIL: $*"; exit 1; }

head=$(file -b "$exe")
case $head in
"PE32 executable (console) Intel 80386"*) ;;
*) fail "not a 32-bit console program: $head" ;;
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
