// What a console write's outcome does to the run: the tool's lines go to
// a write of WriteConsoleW's form that a row makes fail or write less, as
// a console that is closed or cut off would.
#include "shell/windows/console_output.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The characters written so far, and how the next writes end.
std::wstring written_text;
enum class Outcome { whole, failed, one_short } outcome;

BOOL WINAPI scripted_write(HANDLE, const VOID *text, DWORD length,
                           LPDWORD written, LPVOID) {
  const auto *wide = static_cast<const wchar_t *>(text);
  switch (outcome) {
  case Outcome::failed:
    *written = 0;
    return FALSE;
  case Outcome::one_short:
    *written = length - 1;
    break;
  case Outcome::whole:
    *written = length;
    break;
  }
  written_text.append(wide, *written);
  return TRUE;
}

TEST(ConsoleOutput, AWriteThatFailsOrFallsShortFailsTheRun) {
  struct Row {
    Outcome outcome;
    bool whole;
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {Outcome::whole, true, "every line written whole"},
      {Outcome::failed, false, "a write that fails"},
      {Outcome::one_short, false, "a write one character short"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    written_text.clear();
    outcome = Outcome::whole;
    shell::ConsoleOutput out(nullptr, scripted_write);
    out.write_line("CSIDL_APPDATA");
    outcome = row.outcome;
    out.write_line("C:\\users");
    EXPECT_EQ(out.flush(), row.whole);
    if (row.whole) {
      EXPECT_EQ(written_text, L"CSIDL_APPDATA\r\nC:\\users\r\n");
    }
  }
}

} // namespace
