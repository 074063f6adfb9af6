#include "shell/windows/console_line.h"

#include <windows.h>

namespace shell {

int console_line(std::string_view text, wchar_t *wide) {
  int length = 0;
  if (!text.empty() && text.size() <= console_line_limit) {
    // The text came from the ANSI code page exactly, so it goes back
    // exactly, or not at all (0).
    length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(),
                                 static_cast<int>(text.size()), wide,
                                 console_line_limit);
  }
  wide[length++] = L'\r';
  wide[length++] = L'\n';
  return length;
}

} // namespace shell
