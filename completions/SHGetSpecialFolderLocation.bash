# bash completion for SHGetSpecialFolderLocation. The first argument
# completes to the folder IDs that the program names in its own usage
# listing, so the IDs offered are always those of the program at hand;
# nothing is offered after it.
_SHGetSpecialFolderLocation() {
    COMPREPLY=()
    [[ $COMP_CWORD -eq 1 ]] || return 0
    local program=$1
    [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
    local ids
    ids=$(command "$program" 2>/dev/null |
        sed -n 's/^CSIDL_[A-Z_]* - \([0-9][0-9]*\)$/\1/p')
    local IFS=$'\n'
    COMPREPLY=($(compgen -W "$ids" -- "${COMP_WORDS[COMP_CWORD]}"))
}
complete -F _SHGetSpecialFolderLocation SHGetSpecialFolderLocation
