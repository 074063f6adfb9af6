#include "file_system_path.h"

namespace shell {

namespace {

bool is_drive_letter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Takes a name of at least one character up to the next '\' or the end.
bool take_name(const wchar_t *&p) {
  const wchar_t *start = p;
  while (*p != L'\0' && *p != L'\\')
    ++p;
  return p != start;
}

} // namespace

bool is_file_system_path(const wchar_t *path) {
  if (is_drive_letter(path[0]))
    return path[1] == L':' && path[2] == L'\\';
  if (path[0] != L'\\' || path[1] != L'\\')
    return false;
  const wchar_t *p = path + 2;
  const wchar_t *server = p;
  if (!take_name(p) || *p != L'\\')
    return false;
  if (p - server == 1 && (*server == L'.' || *server == L'?'))
    return false;
  ++p;
  return take_name(p) && (*p == L'\0' || *p == L'\\');
}

} // namespace shell
