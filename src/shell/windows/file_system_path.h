// Whether a path that the Windows shell gives is a path of the file system,
// and not a name in the shell's namespace such as
// "::{20d04fe0-3aea-1069-a2d8-08002b30309d}", which a script would act on
// as if it were a folder.
#ifndef SHELL_WINDOWS_FILE_SYSTEM_PATH_H
#define SHELL_WINDOWS_FILE_SYSTEM_PATH_H

namespace shell {

// True for a zero-terminated path that starts with a drive letter, ':' and
// a separator ("C:\", "d:/Data"), or that names a network share as
// \\server\share, alone or followed by a separator. '\' and '/' are both
// separators, in any mix, as Windows takes them. The device and long-path
// forms, "\\.\" and "\\?\" at the start in any spelling ("//./", "/\?\"),
// are no share. A path that holds a control character (1 to 31: a line
// feed, a carriage return, a tab...), which no Windows file name can, is
// none either: the tool's output could not carry it as one line.
bool is_file_system_path(const wchar_t *path);

} // namespace shell

#endif
