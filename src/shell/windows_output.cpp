// Standard output on Windows. A console is written in UTF-16, so that it
// shows every line as it is whatever its own code pages are; a file or a
// pipe gets the bytes in the ANSI code page through the C runtime, whose
// text mode ends each line in CR LF.
#include <windows.h>

#include "output.h"

namespace shell {

namespace {

// The longest line the tool writes, in bytes: a path of at most MAX_PATH
// bytes with its zero, or the contact line, whose address CMake holds to
// 254 bytes.
constexpr int longest_line = 300;

class ConsoleOutput final : public Output {
public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}

  void write_line(std::string_view text) override {
    wchar_t wide[longest_line + 2];
    int length = 0;
    if (!text.empty() && text.size() <= longest_line) {
      // The text came from the ANSI code page exactly, so it goes back
      // exactly; were it ever refused (0), the line would be shown empty
      // rather than with a character replaced.
      length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(),
                                   static_cast<int>(text.size()), wide,
                                   longest_line);
    }
    wide[length++] = L'\r';
    wide[length++] = L'\n';
    DWORD written = 0;
    WriteConsoleW(console_, wide, static_cast<DWORD>(length), &written,
                  nullptr);
  }

  // A console write is not held back.
  void flush() override {}

private:
  HANDLE console_;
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
