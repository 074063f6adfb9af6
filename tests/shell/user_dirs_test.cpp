/*
 * Checks the two steps from a user-dirs.dirs file to a folder: finding one key's path in its text,
 * and reading the file itself. The text tests go through documents(), which parses a string and
 * touches no file system. The file tests go through UserDirsFile::read(), which works on real
 * nodes, most of them in a folder made for that one test. The two steps do not meet here: what
 * read() returns is compared as text and is not parsed.
 */
#include "shell/user_dirs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixture_environment.h"

namespace {

using shell::UserDir;

// The parser's answer for one text, copied out of the path buffer so that it outlives the call.
struct Found {
  UserDir result;
  std::string path;
};

// Looks up DOCUMENTS in text as if it were the whole file. A null home stands for a user without a
// home folder, so a line with $HOME cannot be completed.
Found documents(const std::string &text, const char *home = "/home/u") {
  char buffer[shell::path_buffer_size];
  shell::BoundedPath path(buffer, sizeof buffer);
  const UserDir result =
      shell::user_dir_from_text(text, "DOCUMENTS", home, path);
  // The buffer counts only when the result is found; for the other results path stays empty, and a
  // test that expects a failure checks the result alone.
  return {result, result == UserDir::found ? buffer : ""};
}

TEST(UserDirsText, ValidLines) {
  struct Row {
    const char *text;
    const char *path;
    const char *why;
  };
  // Each text is seen through C++ escapes, so the file holds one level less: the row with a quote,
  // dollar, backquote and backslash has $HOME/a\"b\$c\`d\\e in the file and must give
  // /home/u/a"b$c`d\e. A backslash is dropped only before those four bytes, which is why a\x\/b
  // keeps both of its own.
  const Row rows[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/u/Docs", "under home"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/u", "home itself"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/u", "home and a slash"},
      {"XDG_DOCUMENTS_DIR=\"$HOME//a//\"\n", "/home/u/a",
       "one slash at the join, none behind"},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs", "an absolute path"},
      {"XDG_DOCUMENTS_DIR=\"/\"\n", "/", "the root"},
      {" \t XDG_DOCUMENTS_DIR \t= \t\"/srv\"\n", "/srv",
       "blanks before the name and around ="},
      {"XDG_DOCUMENTS_DIR=\"/srv\" # a comment\n", "/srv",
       "whatever follows the closing quote is ignored"},
      {"XDG_DOCUMENTS_DIR=\"/srv\"\r\n", "/srv", "a carriage return too"},
      {"XDG_DOCUMENTS_DIR=\"/srv\"", "/srv", "no line feed at the end"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\\$c\\`d\\\\e\"\n",
       "/home/u/a\"b$c`d\\e", "escaped quote, dollar, backquote, backslash"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\\x\\/b\"\n", "/home/u/a\\x\\/b",
       "a backslash before any other byte stays"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/caf\xC3\xA9 \t%s\"\n",
       "/home/u/caf\xC3\xA9 \t%s", "other bytes pass unchanged"},
      {"XDG_DOCUMENTS_DIR=\"/one\"\nXDG_DOCUMENTS_DIR=\"/two\"\n", "/two",
       "the last valid line wins"},
      {"XDG_DOCUMENTS_DIR=\"/one\"\nXDG_DOCUMENTS_DIR=\"$USER\"\n", "/one",
       "an invalid line does not win"},
      {"XDG_DESKTOP_DIR=\"/d\"\nXDG_DOCUMENTS_DIR=\"/x\"\nXDG_MUSIC_DIR=\"/m\"",
       "/x", "the other keys are left alone"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    // Prints the text with its control characters escaped, so that a tab or a carriage return can
    // be seen in a failure.
    SCOPED_TRACE(::testing::PrintToString(row.text));
    const Found found = documents(row.text);
    EXPECT_EQ(found.result, UserDir::found);
    EXPECT_EQ(found.path, row.path);
  }
}

// A line that breaks a rule counts as if it were absent, so each text must end as not_set and not
// as an error of its own.
TEST(UserDirsText, SkippedLines) {
  struct Row {
    // A std::string, unlike the table above, because the row with a NUL byte needs its length
    // given: 17 bytes of name, the = and the quote make 19, then /x, the NUL, y, the quote and the
    // line feed make 25. A plain char pointer would end at the NUL and turn the row into one
    // without a closing quote.
    std::string text;
    const char *why;
  };
  const Row rows[] = {
      {"", "an empty file"},
      {"# XDG_DOCUMENTS_DIR=\"/x\"\n", "a comment"},
      {"  # XDG_DOCUMENTS_DIR=\"/x\"\n", "a comment after blanks"},
      {"XDG_DOCUMENTS_DIR=\"/x\n", "no closing quote"},
      {"XDG_DOCUMENTS_DIR=\"/x\\\"\n", "the only quote is escaped"},
      {"XDG_DOCUMENTS_DIR=/x\n", "no quotes"},
      {"XDG_DOCUMENTS_DIR=\"\"\n", "an empty value"},
      {"XDG_DOCUMENTS_DIR=\"Documents\"\n", "a relative path"},
      {"XDG_DOCUMENTS_DIR=\"\\$HOME/x\"\n", "an escaped $HOME is no home"},
      {"XDG_DOCUMENTS_DIR=\"$HOMEDIR/x\"\n", "another variable"},
      {"XDG_DOCUMENTS_DIR=\"$HOME.x\"\n", "$HOME and no slash"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/$USER\"\n", "a second variable"},
      {"XDG_DOCUMENTS_DIR=\"/x/`id`\"\n", "a command substitution"},
      {"XDG_DOCUMENTS_DIR=\"/x/$(id)\"\n", "a command substitution"},
      {"XDG_DOCUMENTS_DIR=\"${HOME}/x\"\n", "braces are not read"},
      {"XDG_DOCUMENTS_DIR\"/x\"\n", "no ="},
      {"XDG_DOCUMENTS_DIR==\"/x\"\n", "a second ="},
      {"xdg_documents_dir=\"/x\"\n", "names are upper case"},
      {"XDG_DOCUMENTS_DIRS=\"/x\"\n", "another name"},
      {"export XDG_DOCUMENTS_DIR=\"/x\"\n", "a word before the name"},
      {"XDG_DESKTOP_DIR=\"/x\"\n", "another key"},
      {std::string("XDG_DOCUMENTS_DIR=\"/x\0y\"\n", 25), "a NUL byte"},
      {"XDG_DOCUMENTS_DIR=\"/x\nXDG_DOCUMENTS_DIR\"\n",
       "a quote on the next line does not close the value"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    SCOPED_TRACE(::testing::PrintToString(row.text));
    EXPECT_EQ(documents(row.text).result, UserDir::not_set);
  }
}

// A valid line that needs the missing home is told apart from no line at all: needs_home, not
// not_set. An absolute path does not depend on the home and is still found.
TEST(UserDirsText, HomeLineWithoutHome) {
  EXPECT_EQ(documents("XDG_DOCUMENTS_DIR=\"$HOME/x\"\n", nullptr).result,
            UserDir::needs_home);
  const Found absolute = documents("XDG_DOCUMENTS_DIR=\"/x\"\n", nullptr);
  EXPECT_EQ(absolute.result, UserDir::found);
  EXPECT_EQ(absolute.path, "/x");
}

TEST(UserDirsText, ValueOfTheLongestPath) {
  // 4095 bytes and the zero fill the buffer; one byte more does not fit.
  const std::string longest =
      "/" + std::string(shell::path_buffer_size - 2, 'a');
  const Found fits = documents("XDG_DOCUMENTS_DIR=\"" + longest + "\"\n");
  EXPECT_EQ(fits.result, UserDir::found);
  // Compared as a bool, so a failure does not print two strings of 4095 bytes.
  EXPECT_TRUE(fits.path == longest);
  EXPECT_EQ(documents("XDG_DOCUMENTS_DIR=\"" + longest + "a\"\n").result,
            UserDir::too_long);
}

// Here the value alone, a slash and 4096 letters, is larger than the whole path buffer. It must
// still be reported as too_long, with or without $HOME before it, and not be skipped like an
// invalid line.
TEST(UserDirsText, ValueLongerThanAnyPath) {
  const std::string long_value(shell::path_buffer_size, 'a');
  EXPECT_EQ(documents("XDG_DOCUMENTS_DIR=\"/" + long_value + "\"\n").result,
            UserDir::too_long);
  EXPECT_EQ(
      documents("XDG_DOCUMENTS_DIR=\"$HOME/" + long_value + "\"\n").result,
      UserDir::too_long);
}

// GoogleTest builds a new fixture for each test, so each has an empty folder of its own, and nodes
// left in it by one test are not seen by the next.
class UserDirsFile : public ::testing::Test {
protected:
  std::string read(const std::string &path) {
    // Filled anew for each call, one byte larger than the limit, so that nothing of an earlier
    // read can pass for a result of this one.
    buffer_.assign(shell::user_dirs_read_limit + 1, '\0');
    // The std::string owns its bytes, so a result stays valid when the next call refills buffer_.
    return std::string(shell::read_user_dirs_file(path.c_str(), &buffer_[0]));
  }

  TemporaryFolder folder_;

private:
  std::string buffer_;
};

TEST_F(UserDirsFile, RegularFileIsReadWhole) {
  const std::string text = "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n";
  EXPECT_EQ(read(folder_.write("user-dirs.dirs", text)), text);
}

// The four paths fail at different points. /dev/zero would deliver bytes without end if it were
// read, and /proc/self/mem looks like a regular file and opens, but its read at offset 0 fails
// because nothing is mapped there.
TEST_F(UserDirsFile, WhatIsNoReadableRegularFileReadsAsEmpty) {
  EXPECT_EQ(read(folder_.path() + "/missing"), "") << "a missing file";
  EXPECT_EQ(read(folder_.path()), "") << "a directory";
  EXPECT_EQ(read("/dev/zero"), "") << "a device";
  EXPECT_EQ(read("/proc/self/mem"), "") << "a file whose read fails";
}

TEST_F(UserDirsFile, UnreadableFile) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root reads every file";
  const std::string file = folder_.write("user-dirs.dirs", "XDG_X=\"/x\"\n");
  // The mode is taken away only after the text is written. The folder can still be removed
  // afterwards, since deleting a file needs rights on its folder and not on the file.
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  EXPECT_EQ(read(file), "");
}

// A plain open of a FIFO for reading waits until a writer comes. None comes here, so a reader that
// waits would hang the test instead of failing it.
TEST_F(UserDirsFile, FifoWithoutWriterDoesNotBlock) {
  const std::string fifo = folder_.path() + "/user-dirs.dirs";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(read(fifo), "");
}

TEST_F(UserDirsFile, FifoWithWriterIsNotRead) {
  const std::string fifo = folder_.path() + "/user-dirs.dirs";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opened for reading and writing, the FIFO has a writer without
  // blocking, and what it wrote waits to be read.
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  // A valid line, so that a reader that took it would return text and fail the check below.
  const std::string text = "XDG_DOCUMENTS_DIR=\"/from-a-fifo\"\n";
  ASSERT_EQ(write(writer, text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
  EXPECT_EQ(read(fifo), "") << "only a regular file is read";
  // Closed only after the read: once the last descriptor of a FIFO is closed, the bytes waiting in
  // it are gone.
  close(writer);
}

// Opening a FIFO counts a reader, and opening a device may act on it, so
// user-dirs.dirs named as a link to one is never opened. inotify tells of
// every open of the node it watches.
TEST_F(UserDirsFile, AFifoOrADeviceIsNeverOpened) {
  struct Row {
    const char *why;
    bool device;
  };
  const Row rows[] = {{"a FIFO", false}, {"a device", true}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    const std::string node = folder_.path() + "/node";
    // Clears the node of the row before; in the first row there is none and the failure does not
    // matter.
    unlink(node.c_str());
    if (row.device) {
      // A node of its own for /dev/zero's device, so that no other
      // process's open of /dev/zero is seen.
      if (mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) {
        std::printf("not checked: a device node cannot be made here (%s)\n",
                    std::strerror(errno));
        continue;
      }
    } else {
      ASSERT_EQ(mkfifo(node.c_str(), 0600), 0);
    }
    const std::string link = folder_.path() + "/user-dirs.dirs";
    unlink(link.c_str());
    ASSERT_EQ(symlink(node.c_str(), link.c_str()), 0);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch must stand before the read, since inotify does not report what happened earlier.
    // It is set on the node and not on the link, as the open would reach the node.
    ASSERT_GE(inotify_add_watch(watch, node.c_str(), IN_OPEN), 0);

    EXPECT_EQ(read(link), "");
    // Room for one event with the longest file name. With a buffer too small for a waiting event,
    // the read would also give -1 and look like no event.
    char event[sizeof(inotify_event) + 256];
    // The :: is needed because the fixture's own read() hides the system call. The descriptor does
    // not block, so an empty queue gives -1 at once.
    EXPECT_EQ(::read(watch, event, sizeof event), -1) << "it was opened";
    close(watch);
  }
}

TEST_F(UserDirsFile, ReadsNoFurtherThanTheLimit) {
  const std::string line = "XDG_DOCUMENTS_DIR=\"/first\"\n";
  const std::size_t limit = shell::user_dirs_read_limit;
  struct Row {
    std::string text;
    std::string read;
    const char *why;
  };
  // line has 27 bytes, so the filler has limit - 28; line, filler and a line feed make exactly the
  // limit. last also has 27 bytes: 20 up to the slash, 6 letters and the quote, so filler, line
  // feed and last make exactly the limit too.
  const std::string filler_to_limit(limit - line.size() - 1, '#');
  // A valid line as long as line, without its line feed.
  const std::string last =
      "XDG_DOCUMENTS_DIR=\"/" + std::string(line.size() - 21, 'x') + "\"";
  const Row rows[] = {
      {line + filler_to_limit + "\n", line + filler_to_limit + "\n",
       "a file of exactly the limit is read whole"},
      {line + std::string(limit, 'x') + "\nXDG_DOCUMENTS_DIR=\"/late\"\n", line,
       "a line that the limit cuts is left out, and all behind it"},
      {std::string(limit + 1, 'x'), "", "one line longer than the limit"},
      {line + filler_to_limit + "\nXDG_DOCUMENTS_DIR=\"/late\"\n",
       line + filler_to_limit + "\n", "a line that starts past the limit"},
      {filler_to_limit + "\n" + last, filler_to_limit + "\n" + last,
       "a file of exactly the limit without a final line feed is read whole"},
      {filler_to_limit + "\n" + last + "x", filler_to_limit + "\n",
       "one byte more: its last line is cut, and left out"},
      {filler_to_limit + "\n" + last + "\n", filler_to_limit + "\n",
       "one byte more, a line feed: the line ends past the limit, left out"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    const std::string got = read(folder_.write("user-dirs.dirs", row.text));
    // The sizes are compared first because they show how far the read went; the texts are too long
    // to print.
    EXPECT_EQ(got.size(), row.read.size());
    EXPECT_TRUE(got == row.read);
  }
}

} // namespace
