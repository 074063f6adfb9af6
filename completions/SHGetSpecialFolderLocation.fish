# fish completion for SHGetSpecialFolderLocation. The first argument
# completes to the folder IDs that the program names in its own usage
# listing, each described by its name; nothing is offered after it.
function __shgetspecialfolderlocation_folders
    set -l program (commandline -opc)[1]
    command $program 2>/dev/null |
        string replace -rf '^(CSIDL_[A-Z_]+) - ([0-9]+)$' '$2\t$1'
end

complete -c SHGetSpecialFolderLocation -f
complete -c SHGetSpecialFolderLocation \
    -n 'test (count (commandline -opc)) -eq 1' \
    -a '(__shgetspecialfolderlocation_folders)'
