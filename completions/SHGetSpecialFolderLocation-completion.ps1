# PowerShell completion for SHGetSpecialFolderLocation. The first argument
# completes to the folder IDs that the program names in its own usage
# listing, each described by its name; nothing is offered after it.
#
# Load it from your profile ($PROFILE), with the path of this file in the
# folder that the release's zip unpacks to, say under $HOME\Tools:
#   . "$HOME\Tools\@TOOL_RELEASE_FOLDER@\SHGetSpecialFolderLocation-completion.ps1"

Register-ArgumentCompleter -Native `
    -CommandName 'SHGetSpecialFolderLocation', 'SHGetSpecialFolderLocation.exe' `
    -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    # The words that start before the cursor, the program's own name first;
    # the one being typed counts only once it has begun.
    $words = @($commandAst.CommandElements |
        Where-Object { $_.Extent.StartOffset -lt $cursorPosition })
    $position = if ($wordToComplete) { $words.Count - 1 } else { $words.Count }
    if ($position -ne 1) { return }

    $program = $commandAst.GetCommandName()
    if (-not $program) { return }
    & $program 2>$null | ForEach-Object {
        if ($_ -match '^(CSIDL_[A-Z_]+) - ([0-9]+)\s*$' -and
            $Matches[2].StartsWith($wordToComplete)) {
            [System.Management.Automation.CompletionResult]::new(
                $Matches[2], "$($Matches[2])  $($Matches[1])",
                'ParameterValue', $Matches[1])
        }
    }
}
