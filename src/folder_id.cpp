#include "folder_id.h"

namespace {

bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of a digit or letter (letters 10 to 35 in either case), or 36,
// which no base accepts, for any other byte.
unsigned digit_value(unsigned char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 10u;
  if (c >= 'A' && c <= 'Z')
    return c - 'A' + 10u;
  return 36;
}

} // namespace

FolderIdParse parse_folder_id(const char *text) {
  const auto *p = reinterpret_cast<const unsigned char *>(text);
  std::size_t i = 0;
  while (is_space(p[i]))
    ++i;

  bool negative = false;
  if (p[i] == '-' || p[i] == '+') {
    negative = p[i] == '-';
    ++i;
  }

  unsigned base = 10;
  if (p[i] == '0' && (p[i + 1] == 'x' || p[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (p[i] == '0') {
    base = 8;
  }

  const std::uint32_t limit = 0xFFFFFFFFu / base;
  const std::uint32_t rest = 0xFFFFFFFFu % base;
  std::uint32_t magnitude = 0;
  bool overflowed = false;
  const std::size_t first_digit = i;
  for (unsigned value; (value = digit_value(p[i])) < base; ++i) {
    if (magnitude < limit || (magnitude == limit && value <= rest))
      magnitude = magnitude * base + value;
    else
      overflowed = true;
  }
  if (i == first_digit)
    return {0, 0};

  const std::uint32_t largest = negative ? 0x80000000u : 0x7FFFFFFFu;
  if (overflowed || magnitude > largest)
    magnitude = largest;
  // Two's complement negation in unsigned arithmetic, then a conversion that
  // is exact for every value in range (0x80000000 becomes INT32_MIN).
  const std::uint32_t bits = negative ? 0u - magnitude : magnitude;
  const auto value = bits <= 0x7FFFFFFFu
                         ? static_cast<std::int32_t>(bits)
                         : -static_cast<std::int32_t>(~bits) - 1;
  return {value, i};
}
