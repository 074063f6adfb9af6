// A line of the tool's output as a Windows console is written it: back in
// UTF-16 from the ANSI code page, ended by CR LF. Windows only: the
// conversion is the system's own.
#ifndef SHELL_WINDOWS_CONSOLE_LINE_H
#define SHELL_WINDOWS_CONSOLE_LINE_H

#include <string_view>

namespace shell {

// The longest line the tool writes, in bytes: a path of at most MAX_PATH
// bytes with its zero, or the contact line, whose address CMake holds to
// 254 bytes.
inline constexpr int console_line_limit = 300;

// Writes text, in the ANSI code page, into wide as UTF-16 followed by CR LF,
// and gives the number of wide characters written. wide has room for
// console_line_limit + 2. A text that is longer than the limit, or that the
// code page refuses, gives the CR LF alone: an empty line rather than one
// with a character replaced.
int console_line(std::string_view text, wchar_t *wide);

} // namespace shell

#endif
