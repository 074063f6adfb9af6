// Checks parse_folder_id against an independent model: the C library's strtol
// with base 0 in the C locale, clamped to the 32-bit range. The two agree on
// every input but one kind: "0x" or "0X" with no hexadecimal digit behind it,
// where strtol reads the 0 and the tool reads no number.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "folder_id.h"

namespace {

bool is_c_space(unsigned char c) { return std::isspace(c) != 0; }

bool is_hex_digit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
         (c >= 'A' && c <= 'F');
}

FolderIdParse model(const char *text) {
  const auto *p = reinterpret_cast<const unsigned char *>(text);
  std::size_t i = 0;
  while (is_c_space(p[i]))
    ++i;
  if (p[i] == '+' || p[i] == '-')
    ++i;
  if (p[i] == '0' && (p[i + 1] == 'x' || p[i + 1] == 'X') &&
      !is_hex_digit(p[i + 2]))
    return {0, 0};

  char *end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 0);
  const long clamped = value > INT32_MAX   ? INT32_MAX
                       : value < INT32_MIN ? INT32_MIN
                                           : value;
  return {static_cast<std::int32_t>(clamped),
          static_cast<std::size_t>(end - text)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  // The argument is a C string: it ends at its first NUL byte.
  const std::string argument(reinterpret_cast<const char *>(data), size);
  const FolderIdParse got = parse_folder_id(argument.c_str());
  const FolderIdParse want = model(argument.c_str());
  if (got.value != want.value || got.end != want.end)
    std::abort();
  return 0;
}
