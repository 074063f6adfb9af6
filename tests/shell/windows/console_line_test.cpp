// The console's lines in UTF-16 and CR LF, under Wine's real conversion.
// Each test runs in the locale that chooses its ANSI code page: 1252 for
// en_US.UTF-8, 932 for ja_JP.UTF-8 (tests/CMakeLists.txt). A terminal
// cannot check the line ends: Wine's console draws its own.
#include "shell/windows/console_line.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// A line of the tool's output, and the console's line it must become.
struct Row {
  std::string text;
  std::wstring wide;
  const char *why;
};

template <std::size_t N> void expect_lines(const Row (&rows)[N]) {
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    wchar_t wide[shell::console_line_limit + 2];
    const int length = shell::console_line(row.text, wide);
    EXPECT_EQ(std::wstring(wide, static_cast<std::size_t>(length)), row.wide);
  }
}

TEST(ConsoleLine, InCodePage1252) {
  ASSERT_EQ(GetACP(), 1252u) << "the rows are for code page 1252";
  const std::string limit(shell::console_line_limit, 'a');
  // clang-format off
  const Row rows[] = {
      {"CSIDL_APPDATA", L"CSIDL_APPDATA\r\n", "ASCII"},
      {"", L"\r\n", "an empty line"},
      {"C:\\users\\Jos\xE9", L"C:\\users\\Jos\u00E9\r\n", "a byte of the code page, back in UTF-16"},
      {limit, std::wstring(limit.begin(), limit.end()) + L"\r\n", "a line at the limit"},
      {limit + "a", L"\r\n", "one byte past the limit: an empty line"},
  };
  // clang-format on
  expect_lines(rows);
}

// Code page 932 is one of two-byte characters: a lead byte needs a trail
// byte that the code page pairs it with.
TEST(ConsoleLine, InCodePage932) {
  ASSERT_EQ(GetACP(), 932u) << "the rows are for code page 932";
  // clang-format off
  const Row rows[] = {
      {"C:\\\x8E\x52", L"C:\\\u5C71\r\n", "a character of two bytes"},
      {"C:\\\x8E", L"\r\n", "a lead byte alone: an empty line, not a guess"},
      {"C:\\\x8E\x7F", L"\r\n", "a lead byte with no trail byte of its own: an empty line"},
  };
  // clang-format on
  expect_lines(rows);
}

} // namespace
