/*
 * Feeds a table of argument strings to parse_folder_id and compares both results, the number read
 * and the offset at which reading stopped. A single test walks the table, so a new case needs only
 * a new row. Expected numbers are already clamped to the signed 32-bit range. An argument that
 * holds no number expects 0 for both results, so the end alone tells it from "0", whose end is 1.
 */
#include "folder_id.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  const char *argument;
  std::int32_t value;
  // Counted from the start of argument, with white space, sign and prefix included: two spaces and
  // "26" end at 4. Digits past an overflow count too, so "99999999999" ends at 11.
  std::size_t end;
  const char *why;
};

// clang-format off
const Row rows[] = {
    {"26", 26, 2, "decimal"},
    {"0x1A", 26, 4, "hexadecimal"},
    {"0X1a", 26, 4, "either case of prefix and digits"},
    {"032", 26, 3, "octal"},
    {"0032", 26, 4, "octal whatever the zeros before its digits"},
    {"  26", 26, 4, "leading white space"},
    {"\t\n\v\f\r 7", 7, 7, "every white-space byte"},
    {"+26", 26, 3, "a plus sign"},
    {"26abc", 26, 2, "trailing bytes are left alone"},
    {"1e3", 1, 1, "e is worth 14, too much for base 10"},
    {"08", 0, 1, "base 8: the 8 ends the number"},
    {"0", 0, 1, "a lone zero"},
    {"-0", 0, 2, "minus zero is not negative"},
    {"-5", -5, 2, "a negative number"},
    {"0x", 0, 0, "no digit after the prefix: no number"},
    {"0xg", 0, 0, "no hexadecimal digit after the prefix"},
    {"0x 5", 0, 0, "white space after the prefix"},
    {"", 0, 0, "the empty argument"},
    {"abc", 0, 0, "letters only"},
    {"-", 0, 0, "a lone minus"},
    {"+", 0, 0, "a lone plus"},
    {"--5", 0, 0, "a second sign"},
    {"+-5", 0, 0, "a second sign"},
    {"- 5", 0, 0, "white space after the sign"},
    {"   ", 0, 0, "white space only: the end is the very start"},
    {"2147483647", 2147483647, 10, "largest value that fits"},
    {"2147483648", 2147483647, 10, "one past the largest, clamped"},
    {"99999999999", 2147483647, 11, "eleven nines, clamped"},
    {"4294967295", 2147483647, 10, "the largest magnitude held"},
    {"4294967296", 2147483647, 10, "the magnitude overflows"},
    {"-2147483648", -2147483647 - 1, 11, "the smallest value fits"},
    {"-2147483649", -2147483647 - 1, 11, "below the smallest, clamped"},
    {"-4294967296", -2147483647 - 1, 11, "overflow with a minus"},
    {"0x7FFFFFFF", 2147483647, 10, "largest value in hexadecimal"},
    {"0x80000000", 2147483647, 10, "out of range in hexadecimal"},
    {"-0x80000000", -2147483647 - 1, 11, "smallest value in hexadecimal"},
    {"0xFFFFFFFF", 2147483647, 10, "largest magnitude in hexadecimal"},
    {"0x100000000", 2147483647, 11, "overflow in hexadecimal"},
    {"037777777777", 2147483647, 12, "largest magnitude in octal"},
    {"040000000000", 2147483647, 12, "overflow in octal"},
    {"99999999999xyz", 2147483647, 11, "digits after an overflow are taken"},
    {"\xA0" "5", 0, 0, "a byte of 0x80 or above is no white space"},
    {"5\xE9", 5, 1, "a byte of 0x80 or above ends the number"},
    {"0x1G", 1, 3, "G is no hexadecimal digit"},
    {"019", 1, 2, "9 is no octal digit"},
};
// clang-format on

TEST(ParseFolderId, ReadsValueAndEnd) {
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    // Some rows share a why, such as "a second sign", so the argument is traced as well;
    // PrintToString escapes bytes that would not print.
    SCOPED_TRACE(::testing::PrintToString(row.argument));
    const FolderIdParse parse = parse_folder_id(row.argument);
    // A mismatch here does not stop the test, so the end and the later rows are still checked.
    EXPECT_EQ(parse.value, row.value);
    EXPECT_EQ(parse.end, row.end);
  }
}

} // namespace
