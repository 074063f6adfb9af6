#!/bin/sh
# Completes the program's first argument for real in bash, fish and zsh
# and checks that each offers the 22 folder IDs of the table, with their
# names where the shell shows them, and nothing after the first argument.
#
# usage: check_completions.sh COMPLETIONS_DIR [EMULATOR...] PROGRAM
set -u
dir=$1
shift
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The completions run the program by the name the user typed.
name=SHGetSpecialFolderLocation
{
  echo '#!/bin/sh'
  printf 'exec'
  for word in "$@"; do printf " '%s'" "$word"; done
  echo ' "$@"'
} >"$work/$name"
chmod +x "$work/$name"
PATH=$work:$PATH
export PATH

ids='26 10 25 23 22 24 3 0 16 17 20 19 18 5 4 27 2 8 9 11 7 21'
named='26:CSIDL_APPDATA 10:CSIDL_BITBUCKET 25:CSIDL_COMMON_DESKTOPDIRECTORY
23:CSIDL_COMMON_PROGRAMS 22:CSIDL_COMMON_STARTMENU 24:CSIDL_COMMON_STARTUP
3:CSIDL_CONTROLS 0:CSIDL_DESKTOP 16:CSIDL_DESKTOPDIRECTORY 17:CSIDL_DRIVES
20:CSIDL_FONTS 19:CSIDL_NETHOOD 18:CSIDL_NETWORK 5:CSIDL_PERSONAL
4:CSIDL_PRINTERS 27:CSIDL_PRINTHOOD 2:CSIDL_PROGRAMS 8:CSIDL_RECENT
9:CSIDL_SENDTO 11:CSIDL_STARTMENU 7:CSIDL_STARTUP 21:CSIDL_TEMPLATES'
sorted() { printf '%s\n' $1 | LC_ALL=C sort; }

# bash: the function that `complete -F` names, as readline calls it.
bash_complete() { # WORD-INDEX WORDS...
  bash -c '
    source "$0" || exit 2
    complete -p SHGetSpecialFolderLocation >/dev/null || exit 3
    COMP_CWORD=$1
    shift
    COMP_WORDS=("$@")
    _SHGetSpecialFolderLocation "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    echo "${COMPREPLY[*]}"
  ' "$dir/$name.bash" "$@"
}
got=$(bash_complete 1 "$name" "") || fail "bash: the completion does not load"
[ "$got" = "$ids" ] || fail "bash offers '$got' for the first argument"
got=$(bash_complete 1 "$name" 2)
[ "$got" = "26 25 23 22 24 20 27 2 21" ] || fail "bash offers '$got' for 2"
got=$(bash_complete 2 "$name" 26 "")
[ -z "$got" ] || fail "bash offers '$got' after the first argument"

# fish: its own completion of a command line.
fish_complete() {
  fish -c 'source $argv[1]; and complete -C $argv[2]' "$dir/$name.fish" "$1"
}
got=$(fish_complete "$name " | tr '\t' : | LC_ALL=C sort)
[ "$got" = "$(sorted "$named")" ] || fail "fish offers:
$got"
got=$(fish_complete "$name 26 ")
[ -z "$got" ] || fail "fish offers '$got' after the first argument"

# zsh: the file must parse and name its command; run outside a completion
# widget, with _describe standing in, it gives the same pairs.
[ "$(head -n 1 "$dir/_$name")" = "#compdef $name" ] || fail "zsh: no #compdef line"
zsh -n "$dir/_$name" || fail "zsh: the completion does not parse"
zsh_complete() { # CURRENT WORDS...
  zsh -fc '
    _describe() { print -rl -- "${(@P)4}"; }
    file=$1 CURRENT=$2
    shift 2
    words=("$@")
    source $file
  ' zsh "$dir/_$name" "$@"
}
got=$(zsh_complete 2 "$name" "" | LC_ALL=C sort)
[ "$got" = "$(sorted "$named")" ] || fail "zsh offers:
$got"
got=$(zsh_complete 3 "$name" 26 "")
[ -z "$got" ] || fail "zsh offers '$got' after the first argument"
echo "bash, fish and zsh offer the 22 folder IDs"
