// Which of the shell's paths are file-system paths: a table of boundary rows.
#include "shell/windows/file_system_path.h"

#include <gtest/gtest.h>

namespace {

// Runs a single table through shell::is_file_system_path and compares each answer with the one its
// row expects. Two forms are to pass: a letter A to Z in either case, a colon and a separator; or
// two separators, a server name, a separator and a share name. Either slash counts as a separator,
// a server named by a lone dot or question mark is refused, and so is a path with a character
// below 0x20. Rows share no state, so their order is free and a new boundary needs only a new row.
TEST(FileSystemPath, DrivesAndSharesOnly) {
  struct Row {
    // Backslashes are doubled in the literals: L"C:\\" is three characters. The DEL row splits its
    // literal because \x takes every hex digit after it, and the a of "are" would join 7F.
    const wchar_t *path;
    // Near pairs pin each limit: L"C:" is false and L"C:\\" true, so the separator decides.
    bool is_path;
    // A failed comparison prints the two bools and not the path, so this text must tell the rows
    // apart.
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {L"C:\\", true, "a drive's root"},
      {L"C:\\users\\ada\\Documents", true, "a folder on a drive"},
      {L"z:\\x", true, "a lower-case drive letter"},
      {L"\\\\server\\share", true, "a share's root"},
      {L"\\\\server\\share\\Documents", true, "a folder on a share"},
      {L"\\\\s\\p\\", true, "one-letter names"},
      {L"::{871c5380-42a0-1069-a2ea-08002b30309d}", false, "a shell namespace name"},
      {L"::{20d04fe0-3aea-1069-a2d8-08002b30309d}\\::{2227a280-3aea-1069-a2de-" L"08002b30309d}", false, "a path of namespace names"},
      {L"", false, "the empty path"},
      {L"C:", false, "a drive with no root: relative to its current folder"},
      {L"C:x", false, "relative to the drive's current folder"},
      {L"1:\\", false, "no drive letter"},
      {L"\\users", false, "rooted, but on no drive"},
      {L"\\users\\ada", false, "rooted with a folder, still on no drive"},
      {L"users\\ada", false, "relative"},
      {L"\\\\server", false, "a server with no share"},
      {L"\\\\server\\", false, "a share with no name"},
      {L"\\\\\\share", false, "a share with no server"},
      {L"\\\\.\\pipe\\x", false, "a device path"},
      {L"\\\\?\\C:\\x", false, "the long-path form"},
      {L"\\\\..\\share", true, "a server of two dots is only a name"},
      {L"A:\\", true, "the first drive letter"},
      {L"Z:\\", true, "the last drive letter"},
      {L"@:\\", false, "the byte before A"},
      {L"[:\\", false, "the byte after Z"},
      {L"a:\\", true, "the first lower-case drive letter"},
      {L"`:\\", false, "the byte before a"},
      {L"{:\\", false, "the byte after z"},
      {L"\\\\ab\\cd", true, "a share of two-letter names"},
      {L"1\\ab\\cd", false, "a share opened by a digit, not a separator"},
      {L"C:/windows", true, "a drive and a forward slash"},
      {L"C:/windows\\", true, "as the shell gives C:/windows back"},
      {L"//server/share", true, "a share in forward slashes"},
      {L"\\\\server/share\\x", true, "a share in mixed separators"},
      {L"/\\server\\share", true, "a share opened by mixed separators"},
      {L"//server", false, "a server with no share, in forward slashes"},
      {L"\\\\./C:\\windows", false, "a device path, forward after the dot"},
      {L"\\\\?/C:\\windows", false, "the long-path form, forward after the mark"},
      {L"//./pipe/x", false, "a device path in forward slashes"},
      {L"//?/C:/x", false, "the long-path form in forward slashes"},
      {L"/\\.\\pipe", false, "a device path in mixed separators"},
      {L"C:\\a\nC:\\b", false, "a line feed: two lines"},
      {L"C:\\a\rb", false, "a carriage return, where a reader may end the line"},
      {L"C:\\a\tb", false, "a tab, which no file name holds"},
      {L"C:\\a\x01", false, "the first control character"},
      {L"C:\\a\x1F", false, "the last control character"},
      {L"C:\\a b", true, "a space, the first character past them"},
      {L"\\\\server\\sh\x7F" L"are", true, "DEL, which a file name may hold"},
  };
  // clang-format on
  for (const Row &row : rows) {
    // Lasts for one pass of the loop, so a failure carries its own row's text alone.
    SCOPED_TRACE(row.why);
    // EXPECT rather than ASSERT: after a mismatch the remaining rows still run.
    EXPECT_EQ(shell::is_file_system_path(row.path), row.is_path);
  }
}

} // namespace
