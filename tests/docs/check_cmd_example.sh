#!/bin/sh
# Runs docs/windows.md's cmd example under Wine's cmd, as it stands there, as a
# batch file beside the program, with APPDIR already set to a stale value
# in the environment, on a pseudo-terminal: the example's chcp reads and
# sets the console's code page, which a cmd without a console does not
# have. It must end in "Settings live in" and AppData's path; with
# --no-exact-form, AppData is first redirected to C:\users\Łukasz, which
# code page 1252 cannot hold, and it must fall back to the profile.
#
# usage: check_cmd_example.sh [--no-exact-form] PAGE PREFIX EXE -- WINE...
set -u
. "$(dirname "$0")/../lib.sh"
no_exact_form=no
if [ "$1" = --no-exact-form ]; then no_exact_form=yes; shift; fi
readme=$1 prefix=$2 exe=$3
shift 3
require_double_dash "$@"
shift
here=$(cd "$(dirname "$0")" && pwd)
make_work

sh "$here/example.sh" "$readme" cmd | sed 's/$/\r/' >"$work/example.bat" || exit 2
cp "$exe" "$work/SHGetSpecialFolderLocation.exe" || exit 2
# The user's profile folder as the Wine prefix has it: id -un may name
# another user (root, in a user namespace of the user who made the prefix).
profile=$("$@" cmd /c echo %USERPROFILE% | tr -d '\r')
case $profile in
'C:\users\'?*) ;;
*) fail "Wine gives no profile folder: '$profile'" ;;
esac
roaming="$profile\\AppData\\Roaming"
if [ "$no_exact_form" = yes ]; then
  mkdir -p "$prefix/drive_c/users/Łukasz" || exit 2
  LC_ALL=en_US.UTF-8 "$@" reg add \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
    /v AppData /t REG_EXPAND_SZ /d 'C:\users\Łukasz' /f >/dev/null 2>&1 ||
    { echo "FAIL: reg add"; exit 2; }
  want="Settings live in $profile"
else
  want="Settings live in $roaming"
fi

(cd "$work" && LC_ALL=en_US.UTF-8 APPDIR=STALE-VALUE \
  sh "$here/../acceptance/windows/on_console.sh" "$work/err" "$@" cmd /c example.bat \
  >"$work/terminal")
status=$?
# Without the carriage returns and the empty lines between the echoed
# commands.
tr -d '\r' <"$work/terminal" | grep -v '^$' >"$work/out"
got=$(tail -n 1 "$work/out")
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/out"; exit 1; }
[ "$got" = "$want" ] || { cat "$work/out"; printf 'FAIL: wanted %s\n' "$want"; exit 1; }
printf '%s\n' "$want"
