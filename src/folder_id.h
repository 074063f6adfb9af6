// Reading a folder ID from the tool's argument.
#ifndef FOLDER_ID_H
#define FOLDER_ID_H

#include <cstddef>
#include <cstdint>

struct FolderIdParse {
  std::int32_t value;
  // Offset of the first byte not taken into the number; 0 when the argument
  // holds no number at all.
  std::size_t end;
};

// Reads a signed whole number like strtol with base 0 in the C locale:
// leading white space, an optional sign, then 0x/0X for hexadecimal, 0 for
// octal, decimal otherwise. Out-of-range values are clamped to the 32-bit
// range. Unlike strtol, "0x" with no hexadecimal digit after it is no number.
FolderIdParse parse_folder_id(const char *text);

#endif
