#!/bin/sh
# Redirects the user's AppData folder (26) in a Wine prefix to a folder below
# C:\users, runs the program on 26 in a locale, and checks what it writes:
# the folder's path in the locale's ANSI code page, exact, or an empty path
# line. The wanted bytes come from iconv, not from Wine.
#
# usage: redirected_folder.sh [--console] PREFIX EXE LOCALE CODEPAGE FOLDER -- WINE...
#
#   PREFIX    the Wine prefix that WINE runs in
#   CODEPAGE  iconv's name of the ANSI code page, or - when the path has no
#             exact form in it and the path line must be empty
#   FOLDER    the folder below C:\users, in UTF-8, with / between its parts
#
# --console runs the program on a pseudo-terminal (on_console.sh), where it
# writes the console, and wants the terminal to get the path in UTF-8 (an
# empty line for -), byte for byte once the terminal's control sequences
# are taken out. Wine's console draws its own line ends on the terminal,
# so the CR LF that the program writes is checked by console_line_tests.
set -u
. "$(dirname "$0")/../../lib.sh"
console=no
if [ "$1" = --console ]; then console=yes; shift; fi
prefix=$1 exe=$2 locale=$3 codepage=$4 folder=$5
shift 5
require_double_dash "$@"
shift

make_work
dump_on_fail --bytes "$work/out" --text "$work/err"

# Wine locates AppData only when the folder exists.
mkdir -p "$prefix/drive_c/users/$folder" || exit 2
windows_path="C:\\users\\$(printf '%s' "$folder" | tr / '\\')"
LC_ALL=$locale "$@" reg add \
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
  /v AppData /t REG_EXPAND_SZ /d "$windows_path" /f >/dev/null 2>&1 ||
  { echo "FAIL: reg add"; exit 2; }

: >"$work/path"
if [ "$console" = yes ]; then
  [ "$codepage" = - ] || printf '%s' "$windows_path" >"$work/path"
  printf 'CSIDL_APPDATA\r\n%s\r\n' "$(cat "$work/path")" >"$work/want"
  LC_ALL=$locale sh "$(dirname "$0")/on_console.sh" "$work/err" "$@" "$exe" 26 \
    >"$work/out"
  status=$?
else
  if [ "$codepage" != - ]; then
    printf '%s' "$windows_path" | iconv -f UTF-8 -t "$codepage" >"$work/path" ||
      { echo "FAIL: iconv has no $codepage form of $windows_path"; exit 2; }
  fi
  printf 'CSIDL_APPDATA\r\n%s\r\n' "$(cat "$work/path")" >"$work/want"
  LC_ALL=$locale "$@" "$exe" 26 >"$work/out" 2>"$work/err"
  status=$?
fi

[ "$status" = 0 ] || fail "exit status $status, wanted 0"
[ ! -s "$work/err" ] || fail "standard error is not empty"
cmp -s "$work/want" "$work/out" ||
  { echo "--- wanted:"; od -c "$work/want" | head -n 40; fail "the output differs"; }
exit 0
