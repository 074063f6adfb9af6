#include "shell/windows/file_system_path.h"

namespace shell {

namespace {

bool is_drive_letter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Windows takes '/' for '\' in a path.
bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Takes a name of at least one character up to the next separator or the
// end.
bool take_name(const wchar_t *&p) {
  const wchar_t *start = p;
  while (*p != L'\0' && !is_separator(*p))
    ++p;
  return p != start;
}

// No Windows file name holds a control character (1 to 31): such a path
// is none, and a carriage return or a line feed in it would cut the line
// that carries it for a reader that splits lines on either.
bool holds_control_character(const wchar_t *path) {
  for (; *path != L'\0'; ++path) {
    if (*path < 0x20)
      return true;
  }
  return false;
}

} // namespace

bool is_file_system_path(const wchar_t *path) {
  if (holds_control_character(path))
    return false;
  if (is_drive_letter(path[0]))
    return path[1] == L':' && is_separator(path[2]);
  if (!is_separator(path[0]) || !is_separator(path[1]))
    return false;
  const wchar_t *p = path + 2;
  const wchar_t *server = p;
  if (!take_name(p) || !is_separator(*p))
    return false;
  if (p - server == 1 && (*server == L'.' || *server == L'?'))
    return false;
  ++p;
  return take_name(p) && (*p == L'\0' || is_separator(*p));
}

} // namespace shell
