#!/bin/sh
# The README's cmd transcript against the Windows program under Wine: the
# command after the prompt, run, must print the lines below it, with the
# user's own folder for ada's, as the Wine prefix names it.
#
# usage: check_cmd_transcript.sh README EXE -- WINE...
set -u
. "$(dirname "$0")/../lib.sh"
readme=$1 exe=$2
shift 2
require_double_dash "$@"
shift
make_work

sh "$(dirname "$0")/example.sh" "$readme" cmd-transcript >"$work/transcript" || exit 2
command=$(sed -n '1s/^C:\\>SHGetSpecialFolderLocation //p' "$work/transcript")
[ -n "$command" ] || fail "the transcript's first line is no run of the program"
# The user's name as the Wine prefix has it, the last part of its profile
# folder: id -un may say another (root, in a user namespace of the user who
# made the prefix).
profile=$("$@" cmd /c echo %USERPROFILE% | tr -d '\r')
case $profile in
'C:\users\'?*) user=${profile#'C:\users\'} ;;
*) fail "Wine gives no profile folder: '$profile'" ;;
esac
sed '1d; s/\\users\\ada\\/\\users\\'"$user"'\\/' "$work/transcript" >"$work/want"
cp "$exe" "$work/SHGetSpecialFolderLocation.exe" || exit 2
# shellcheck disable=SC2086
# Wine's shell ends this path in a backslash, which Windows's does not.
(cd "$work" && "$@" SHGetSpecialFolderLocation.exe $command) | tr -d '\r' |
  sed 's/\\$//' >"$work/out" || fail "the program fails on $command"
cmp -s "$work/want" "$work/out" ||
  { diff "$work/want" "$work/out"; fail "the cmd transcript is not what the program prints"; }
echo "the cmd transcript is what the program prints"
