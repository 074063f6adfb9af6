// The shell's UTF-16 path in the ANSI code page, exact or not at all.
// Windows only: the conversion is the system's own.
#ifndef SHELL_WINDOWS_ANSI_PATH_H
#define SHELL_WINDOWS_ANSI_PATH_H

namespace shell {

// Converts the zero-terminated UTF-16 path wide, of at most MAX_PATH wide
// characters with its zero, into code_page and writes it, zero-terminated,
// into path, a buffer of MAX_PATH bytes. Only an exact conversion counts: a
// character that the code page lacks, or would give as a look-alike, and a
// path that does not fit the buffer with its zero, give false and leave path
// as it was.
bool ansi_path_from_wide(unsigned code_page, const wchar_t *wide, char *path);

} // namespace shell

#endif
