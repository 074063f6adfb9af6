// Standard output on Windows. A console is written in UTF-16, so that it
// shows every line as it is whatever its own code pages are; a file or a
// pipe gets the bytes in the ANSI code page through the C runtime, whose
// text mode ends each line in CR LF.
#include <windows.h>

#include "shell/output.h"
#include "shell/stream_output.h"
#include "shell/windows/console_output.h"

namespace shell {

Output &standard_output() {
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
      GetConsoleMode(handle, &mode)) {
    static ConsoleOutput console(handle, WriteConsoleW);
    return console;
  }
  static StreamOutput stream(stdout);
  return stream;
}

} // namespace shell
