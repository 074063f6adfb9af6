// Standard output when it is a Windows console: each line written in
// UTF-16 (console_line.h), so that the console shows it as it is whatever
// its own code pages are. The write goes through a function of
// WriteConsoleW's form, which the program passes as WriteConsoleW itself
// and a test as one that fails or writes less.
#ifndef SHELL_WINDOWS_CONSOLE_OUTPUT_H
#define SHELL_WINDOWS_CONSOLE_OUTPUT_H

#include <windows.h>

#include <string_view>

#include "shell/output.h"

namespace shell {

using ConsoleWrite = BOOL(WINAPI *)(HANDLE console, const VOID *text,
                                    DWORD length, LPDWORD written,
                                    LPVOID reserved);

class ConsoleOutput final : public Output {
public:
  ConsoleOutput(HANDLE console, ConsoleWrite write)
      : console_(console), write_(write) {}

  // A write that fails, or that writes fewer characters than the line has,
  // fails the run at the flush.
  void write_line(std::string_view text) override;
  // A console write is not held back: the flush only tells whether every
  // line went out whole.
  bool flush() override { return !failed_; }

private:
  HANDLE console_;
  ConsoleWrite write_;
  bool failed_ = false;
};

} // namespace shell

#endif
