#!/bin/sh
# Redirects the user's documents folder (5) in a Wine prefix to VALUE, as a
# user or a policy may set it, runs the program on 5, and wants the name
# line and PATH, or an empty path line for -. The folder's setting is put
# back afterwards, whatever the outcome.
#
# usage: redirected_documents.sh EXE VALUE PATH -- WINE...
set -u
. "$(dirname "$0")/../../lib.sh"
exe=$1 value=$2 want_path=$3
shift 3
require_double_dash "$@"
shift

make_work
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
restore() {
  "$@" reg add "$key" /v Personal /t REG_EXPAND_SZ /d '%USERPROFILE%\Documents' \
    /f >/dev/null 2>&1
}
at_exit "restore$(quote_words "$@")"
"$@" reg add "$key" /v Personal /t REG_EXPAND_SZ /d "$value" /f >/dev/null 2>&1 ||
  { echo "FAIL: reg add"; exit 2; }

[ "$want_path" = - ] && want_path=
printf 'CSIDL_PERSONAL\r\n%s\r\n' "$want_path" >"$work/want"
"$@" "$exe" 5 >"$work/out" 2>"$work/err"
status=$?
dump_on_fail --bytes "$work/want" "$work/out" --text "$work/err"
[ "$status" = 0 ] || fail "exit status $status, wanted 0"
[ ! -s "$work/err" ] || fail "standard error is not empty"
cmp -s "$work/want" "$work/out" || fail "the output differs"
exit 0
