// Standard output on Windows. A console is written in UTF-16, so that it
// shows every line as it is whatever its own code pages are; a file or a
// pipe gets the bytes in the ANSI code page through the C runtime, whose
// text mode ends each line in CR LF.
#include <windows.h>

#include "shell/output.h"
#include "shell/stream_output.h"
#include "shell/windows/console_line.h"

namespace shell {

namespace {

class ConsoleOutput final : public Output {
public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}

  void write_line(std::string_view text) override {
    wchar_t wide[console_line_limit + 2];
    const int length = console_line(text, wide);
    DWORD written = 0;
    if (!WriteConsoleW(console_, wide, static_cast<DWORD>(length), &written,
                       nullptr) ||
        written != static_cast<DWORD>(length))
      failed_ = true;
  }

  // A console write is not held back: the flush only tells whether every
  // line went out whole.
  bool flush() override { return !failed_; }

private:
  HANDLE console_;
  bool failed_ = false;
};

} // namespace

Output &standard_output() {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
      GetConsoleMode(handle, &mode)) {
    static ConsoleOutput console(handle);
    return console;
  }
  static StreamOutput stream(stdout);
  return stream;
}

} // namespace shell
