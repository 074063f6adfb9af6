// The shell's UTF-16 path in the ANSI code page, under Wine's real
// conversion tables: each row names its code page, whatever the process's
// own ANSI code page is.
#include "shell/windows/ansi_path.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

constexpr unsigned western = 1252, cyrillic = 1251, japanese = 932;

// Sent to a path buffer that the conversion must leave as it was.
const char untouched[] = "untouched";

struct Row {
  const char *why;
  unsigned code_page;
  std::wstring wide;
  // The bytes wanted, or null for no path.
  const char *bytes;
};

std::string run(const Row &row, bool &exact) {
  char path[MAX_PATH];
  std::memcpy(path, untouched, sizeof untouched);
  exact = shell::ansi_path_from_wide(row.code_page, row.wide.c_str(), path);
  return path;
}

TEST(AnsiPath, ExactOrNothing) {
  const std::wstring users = L"C:\\users\\";
  // clang-format off
  const Row rows[] = {
      {"ASCII", western, users + L"Plain", "C:\\users\\Plain"},
      {"a letter the code page has", western, users + L"Jos\u00e9", "C:\\users\\Jos\xE9"},
      {"the euro sign, a byte below 0xA0", western, users + L"\u20acuro", "C:\\users\\\x80uro"},
      {"best fit would give L for \u0141", western, users + L"\u0141ukasz", nullptr},
      {"no Cyrillic in the Western code page", western, users + L"\u0414\u043c\u0438\u0442\u0440\u0438\u0439", nullptr},
      {"best fit would give e for \u00e9", cyrillic, users + L"Jos\u00e9", nullptr},
      {"Cyrillic in its code page", cyrillic, users + L"\u0414\u043c\u0438\u0442\u0440\u0438\u0439", "C:\\users\\\xC4\xEC\xE8\xF2\xF0\xE8\xE9"},
      {"two-byte characters", japanese, users + L"\u5c71\u7530", "C:\\users\\\x8E\x52\x93\x63"},
      {"UTF-8 has every character", CP_UTF8, users + L"\u0141ukasz \u5c71\u7530", "C:\\users\\\xC5\x81ukasz \xE5\xB1\xB1\xE7\x94\xB0"},
      {"an unpaired surrogate has no UTF-8", CP_UTF8, users + L"a" + wchar_t(0xD800) + L"b", nullptr},
      {"an unpaired surrogate, Western", western, users + L"a" + wchar_t(0xD800) + L"b", nullptr},
      {"the empty path", western, L"", ""},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    bool exact = false;
    const std::string got = run(row, exact);
    EXPECT_EQ(exact, row.bytes != nullptr);
    EXPECT_EQ(got, row.bytes != nullptr ? row.bytes : untouched);
  }
}

TEST(AnsiPath, FitsTheBufferWithItsZeroOrNothing) {
  const std::wstring yama(129, L'\u5c71');     // 258 bytes in code page 932
  const std::wstring yama_utf8(86, L'\u5c71'); // 258 bytes in UTF-8
  // clang-format off
  const Row rows[] = {
      {"259 bytes and the zero fill the buffer", japanese, yama + L"a", "fits"},
      {"260 bytes leave no room for the zero", japanese, yama + L"ab", nullptr},
      {"a character of two bytes at the end would not fit", japanese, yama + L"\u5c71", nullptr},
      {"259 bytes of UTF-8 fit", CP_UTF8, yama_utf8 + L"a", "fits"},
      {"260 bytes of UTF-8 do not", CP_UTF8, yama_utf8 + L"ab", nullptr},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    bool exact = false;
    const std::string got = run(row, exact);
    EXPECT_EQ(exact, row.bytes != nullptr);
    if (row.bytes != nullptr)
      EXPECT_EQ(got.size(), MAX_PATH - 1u);
    else
      EXPECT_EQ(got, untouched);
  }
}

TEST(AnsiPath, NoTerminatingZeroIsNoPath) {
  wchar_t wide[MAX_PATH];
  for (wchar_t &c : wide)
    c = L'a';
  char path[MAX_PATH];
  std::memcpy(path, untouched, sizeof untouched);
  EXPECT_FALSE(shell::ansi_path_from_wide(western, wide, path));
  EXPECT_STREQ(path, untouched);
}

} // namespace
