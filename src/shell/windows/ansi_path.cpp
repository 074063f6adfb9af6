#include "shell/windows/ansi_path.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

namespace shell {

bool ansi_path_from_wide(unsigned code_page, const wchar_t *wide, char *path) {
  const std::size_t length = wcsnlen(wide, MAX_PATH);
  if (length == MAX_PATH)
    return false; // no terminating zero within the buffer
  if (length == 0) {
    path[0] = '\0';
    return true;
  }

  // Left to itself, the conversion puts '?' for a character the code page
  // lacks, or a look-alike ('L' for 'Ł'), and says nothing. Without best fit
  // every such character becomes the default one, which the flag reports.
  // UTF-8 has every character but takes neither argument; there only an
  // unpaired surrogate fails, and the flag makes it fail the call.
  const bool utf8 = code_page == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  // Converted apart, since a conversion that runs out of room leaves a part.
  char converted[MAX_PATH];
  const int bytes = WideCharToMultiByte(
      code_page, flags, wide, static_cast<int>(length), converted, MAX_PATH - 1,
      nullptr, utf8 ? nullptr : &used_default);
  if (bytes <= 0 || used_default)
    return false;
  std::memcpy(path, converted, static_cast<std::size_t>(bytes));
  path[bytes] = '\0';
  return true;
}

} // namespace shell
