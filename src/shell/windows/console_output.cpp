/*
 * Sends each converted line to the console in one call and keeps any failure for flush to report.
 */
#include "shell/windows/console_output.h"

#include "shell/windows/console_line.h"

namespace shell {

void ConsoleOutput::write_line(std::string_view text) {
  // 300 characters of text and two for CR LF, 302 in all.
  wchar_t wide[console_line_limit + 2];
  const int length = console_line(text, wide);
  DWORD written = 0;
  // Nothing clears failed_, so later lines that succeed do not hide an earlier loss.
  if (!write_(console_, wide, static_cast<DWORD>(length), &written, nullptr) ||
      written != static_cast<DWORD>(length))
    failed_ = true;
}

} // namespace shell
