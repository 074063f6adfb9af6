#!/bin/sh
# Completes the program's first argument for real in bash, fish and zsh
# and checks that each offers the folder IDs of the usage text, with their
# names where the shell shows them, and nothing after the first argument.
#
# usage: check_completions.sh COMPLETIONS_DIR USAGE [EMULATOR...] PROGRAM
#   USAGE  the usage text as the program must write it
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 usage=$2
shift 2
make_work

# The completions run the program by the name the user typed.
name=SHGetSpecialFolderLocation
write_wrapper "$work/$name" "$@"
PATH=$work:$PATH
export PATH

# The IDs in the order of the listing, those that start with a 2, and each
# ID with its name.
listing() { sed -n 's/^\(CSIDL_[A-Z_]*\) - \([0-9]*\)$/'"$1"'/p' "$usage" | tr '\n' ' ' | sed 's/ $//'; }
ids=$(listing '\2')
named=$(listing '\2:\1')
rows=$(grep -c '^CSIDL_' "$usage")
[ "$(echo "$ids" | wc -w)" -eq "$rows" ] || fail "read $(echo "$ids" | wc -w) of the usage text's $rows folders"
twos=$(for id in $ids; do case $id in 2*) printf '%s ' "$id" ;; esac; done | sed 's/ $//')
# shellcheck disable=SC2086 # the words of a list, split on purpose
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
[ "$got" = "$twos" ] || fail "bash offers '$got' for 2, wanted '$twos'"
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
echo "bash, fish and zsh offer the folder IDs of the usage text"
