#!/bin/sh
# Checks that a Windows program stands alone on the oldest Windows it names:
# a console program of the kind that file(1) names KIND, at most 64 KiB once
# stripped, whose PE header states that Windows (OS and subsystem version)
# and the hardening flags, stamped with the build's SOURCE_DATE_EPOCH, and
# which imports only functions that IMPORTS lists as found in that Windows's
# DLLs. A new import fails here until someone has checked that the named
# Windows has it, and added it to the list. SOURCES is git when the sources
# are a git checkout, whose last commit always gives an epoch: there an
# empty EPOCH is itself a fault. Elsewhere the stamp is the build's time,
# and is not checked.
#
# usage: check_standalone_exe.sh KIND OBJDUMP STRIP EXE WINDOWS_VERSION IMPORTS SOURCES [EPOCH]
set -u
. "$(dirname "$0")/../../lib.sh"
kind=$1 objdump=$2 strip=$3 exe=$4 windows=$5 imports=$6 sources=$7 epoch=${8:-}
export LC_ALL=C TZ=UTC
make_work

head=$(file -b "$exe")
case $head in
"$kind"*) ;;
*) fail "not a '$kind': $head" ;;
esac

header=$("$objdump" -p "$exe")
field() { printf '%s\n' "$header" | sed -n "s|^$1[[:space:]]*||p" | head -n 1; }
[ "$(field MajorOSystemVersion).$(field MinorOSystemVersion)" = "$windows" ] ||
  fail "the OS version is $(field MajorOSystemVersion).$(field MinorOSystemVersion), wanted $windows"
[ "$(field MajorSubsystemVersion).$(field MinorSubsystemVersion)" = "$windows" ] ||
  fail "the subsystem version is not $windows"
flags="DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE"
case $kind in
PE32+*) flags="$flags HIGH_ENTROPY_VA" ;;
*) printf '%s\n' "$header" | grep -q '^[[:space:]]*large address aware$' ||
  fail "not large address aware" ;;
esac
for flag in $flags; do
  printf '%s\n' "$header" | grep -q "^[[:space:]]*$flag$" || fail "no $flag"
done
if [ -z "$epoch" ] && [ "$sources" = git ]; then
  fail "the build of a git checkout has no SOURCE_DATE_EPOCH for its time stamp"
fi
if [ -n "$epoch" ]; then
  want=$(date -u -d "@$epoch" '+%a %b %e %H:%M:%S %Y')
  [ "$(field Time/Date)" = "$want" ] || fail "stamped $(field Time/Date), wanted $want"
fi

# Each import as "DLL function", the DLL's name in lower case.
printf '%s\n' "$header" | awk '
  /^[[:space:]]*DLL Name: / { dll = tolower($3); next }
  dll != "" && /^[[:space:]]*$/ { dll = ""; next }
  dll != "" && /^[[:space:]]*[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+[^[:space:]]+$/ { print dll, $3 }
' | sort -u >"$work/imports"
got=$work/imports
[ -s "$got" ] || fail "no imports found"
unknown=$(grep -v '^#' "$imports" | sort -u | comm -13 - "$got")
[ -z "$unknown" ] || fail "imports that $imports does not list: $unknown"

"$strip" -o "$got.stripped" "$exe" || fail "cannot strip"
size=$(wc -c <"$got.stripped")
[ "$size" -le 65536 ] || fail "stripped size $size is over 64 KiB"
echo "Windows $windows, $(wc -l <"$got") imports, all listed; stripped size: $size bytes"
