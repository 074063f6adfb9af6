// The static program's reader of /etc/passwd (passwd_text.cpp): which line
// is the entry of the user asked for, and what its home is; then whole
// files read from a descriptor, where a line may end the file without a
// line feed or be too long to be an entry.
#include "shell/linux/passwd_text.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "temporary_folder.h"

namespace {

struct LineRow {
  const char *why;
  const char *line;
  uid_t uid;
  const char *home; // null: the line is not the user's entry
};

// clang-format off
const LineRow line_rows[] = {
    {"an entry of the user", "ada:x:1000:1000:Ada:/home/ada:/bin/sh", 1000, "/home/ada"},
    {"an empty comment, as root's line often has", "root:x:0:0::/root:/bin/sh", 0, "/root"},
    {"another user's entry", "bob:x:1001:1001:Bob:/home/bob:/bin/sh", 1000, nullptr},
    {"the uid is compared, not the gid", "ada:x:1000:2000::/home/ada:/bin/sh", 2000, nullptr},
    {"a uid other than its gid still matches", "ada:x:1000:2000::/home/ada:/bin/sh", 1000, "/home/ada"},
    {"every digit counts, 9 among them", "nine:x:1999:1999::/home/nine:/bin/sh", 1999, "/home/nine"},
    {"a longer number is another uid", "ten:x:10000:10000::/home/ten:/bin/sh", 1000, nullptr},
    {"a shorter number is another uid", "one:x:100:100::/home/one:/bin/sh", 1000, nullptr},
    {"an empty uid is no uid, not 0", "ghost:x::0::/ghost:/bin/sh", 0, nullptr},
    {"a uid past 32 bits is not its low half", "big:x:4294967296:0::/big:/bin/sh", 0, nullptr},
    {"a uid of more than ten digits", "huge:x:00000000000:0::/huge:/bin/sh", 0, nullptr},
    {"a uid with a sign", "neg:x:-0:0::/neg:/bin/sh", 0, nullptr},
    {"a uid with a space", "sp:x: 0:0::/sp:/bin/sh", 0, nullptr},
    {"NIS + line with a uid draws from NIS", "+ada:x:1000:1000::/nis/ada:/bin/sh", 1000, nullptr},
    {"NIS - line with a uid drops a user", "-ada:x:1000:1000::/nis/ada:/bin/sh", 1000, nullptr},
    {"NIS + alone", "+", 0, nullptr},
    {"an empty home is the entry's home", "nohome:x:1000:1000:::/bin/sh", 1000, ""},
    {"a line without its home field", "short:x:1000:1000:", 1000, ""},
    {"a line without a uid field", "short:x", 0, nullptr},
    {"an empty line", "", 0, nullptr},
};
// clang-format on

TEST(PasswdLine, IsTheEntryOfTheUidAskedFor) {
  for (const LineRow &row : line_rows) {
    std::string_view home = "(untouched)";
    const bool entry = shell::passwd_entry_home(row.line, row.uid, &home);
    EXPECT_EQ(entry, row.home != nullptr) << row.why << ": " << row.line;
    if (entry && row.home != nullptr) {
      EXPECT_EQ(home, row.home) << row.why;
    }
  }
}

// The home that the reader finds in a file of that text, or "(none)".
std::string home_in_file(const std::string &text, uid_t uid) {
  TemporaryFolder folder;
  const std::string path = folder.write("passwd", text);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return "(not opened)";
  const char *home = shell::passwd_home_in(fd, uid);
  close(fd);
  return home != nullptr ? home : "(none)";
}

struct FileRow {
  const char *why;
  std::string text;
  uid_t uid;
  const char *home;
};

const std::string long_line(70000, 'x');

const FileRow file_rows[] = {
    {"the user's entry among others",
     "root:x:0:0::/root:/bin/sh\nada:x:1000:1000::/home/ada:/bin/sh\n", 1000,
     "/home/ada"},
    {"the first entry of the uid",
     "ada:x:1000:1000::/first:/bin/sh\nalias:x:1000:1000::/second:/bin/sh\n",
     1000, "/first"},
    {"a last line without its line feed",
     "root:x:0:0::/root:/bin/sh\nada:x:1000:1000::/home/ada:/bin/sh", 1000,
     "/home/ada"},
    {"no entry of the uid", "root:x:0:0::/root:/bin/sh\n", 1000, "(none)"},
    {"an empty file", "", 0, "(none)"},
    {"the tail of a line too long to be an entry is none",
     long_line + ":x:0:0::/evil:/bin/sh\n", 0, "(none)"},
    {"a line too long is passed over whole, after it the entries count",
     long_line + ":x:0:0::/evil:/bin/sh\nroot:x:0:0::/root:/bin/sh\n", 0,
     "/root"},
    {"a long line that fits is an entry",
     "ada:x:1000:1000:" + std::string(60000, 'c') + ":/home/ada:/bin/sh\n",
     1000, "/home/ada"},
};

TEST(PasswdFile, HomeOfTheUidsFirstEntry) {
  for (const FileRow &row : file_rows)
    EXPECT_EQ(home_in_file(row.text, row.uid), row.home) << row.why;
}

// A descriptor that cannot be read gives no home.
TEST(PasswdFile, FailedReadGivesNoHome) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_EQ(shell::passwd_home_in(ends[1], 0), nullptr);
  close(ends[0]);
  close(ends[1]);
}

} // namespace
