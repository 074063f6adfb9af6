// The Linux binding's one read on the real file system (regular_file.cpp),
// through the one Environment: user-dirs.dirs, of which only a regular
// file is opened and read, only its first bytes count, and a read that
// does not end with a text tells why.
#include "shell/linux/process_environment.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "in_child.h"
#include "shell/xdg/user_dirs.h"
#include "temporary_folder.h"

namespace {

// user-dirs.dirs as the program reads it: through the Linux binding, then
// cut to the lines that end within the limit.
class UserDirsFile : public ::testing::Test {
protected:
  // The complete lines read, or how the read ended without a text.
  std::string read(const std::string &path) {
    const shell::FileText text =
        shell::process_environment().read_regular_file(path.c_str());
    switch (text.outcome) {
    case shell::FileRead::text:
      return std::string(shell::complete_lines(text.text));
    case shell::FileRead::absent:
      return "(absent)";
    case shell::FileRead::unreadable:
      return "(unreadable)";
    case shell::FileRead::limit:
      return "(limit)";
    }
    return "(no outcome)";
  }

  TemporaryFolder folder_;
};

TEST_F(UserDirsFile, RegularFileIsReadWhole) {
  const std::string text = "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n";
  EXPECT_EQ(read(folder_.write("user-dirs.dirs", text)), text);
}

// Only a file that is not there is absent, which leaves the defaults;
// anything else that is not read may set the folders elsewhere.
TEST_F(UserDirsFile, WhatIsNoReadableRegularFile) {
  const std::string file = folder_.write("file", "");
  EXPECT_EQ(read(folder_.path() + "/missing"), "(absent)") << "a missing file";
  EXPECT_EQ(read(file + "/user-dirs.dirs"), "(absent)") << "a file on the way";
  EXPECT_EQ(read(folder_.path()), "(unreadable)") << "a directory";
  EXPECT_EQ(read("/dev/zero"), "(unreadable)") << "a device";
  EXPECT_EQ(read("/proc/self/mem"), "(unreadable)")
      << "a file whose read fails";
  const std::string loop = folder_.path() + "/loop";
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  EXPECT_EQ(read(loop), "(unreadable)") << "a link to itself";
}

// A read needs three descriptors of its own at once; with fewer, the
// limit is told, never a text or an absence.
TEST_F(UserDirsFile, OutOfDescriptorsIsALimit) {
  const std::string file =
      folder_.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/x\"\n");
  EXPECT_EQ(in_child([&] {
              // Descriptors 0 to 2 are open; the limit leaves room for 0,
              // 1 or 2 more, then for the three that the read needs.
              bool right = true;
              struct rlimit limit;
              if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
                return false;
              for (rlim_t more = 0; more <= 3; ++more) {
                for (int fd = 3; fd < 64; ++fd)
                  close(fd);
                limit.rlim_cur = 3 + more;
                if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
                  return false;
                right = right &&
                        read(file) == (more < 3 ? "(limit)"
                                                : "XDG_DOCUMENTS_DIR=\"/x\"\n");
              }
              return right;
            }),
            0)
      << "a read with too few descriptors did not tell the limit";
}

// The descriptor's number names it under /proc/self/fd, however many
// digits it has: with 3 to 12 held open, the read's own are 13 and up.
TEST_F(UserDirsFile, DescriptorsOfTwoDigits) {
  const std::string file =
      folder_.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/x\"\n");
  std::vector<int> held;
  while (held.empty() || held.back() < 12) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    held.push_back(fd);
  }
  EXPECT_EQ(read(file), "XDG_DOCUMENTS_DIR=\"/x\"\n");
  for (const int fd : held)
    close(fd);
}

// Root reads every file, so as root the read is made by a child that has
// become nobody, in a folder of mode 0755 that nobody can reach.
TEST_F(UserDirsFile, UnreadableFile) {
  const std::string file = folder_.write("user-dirs.dirs", "XDG_X=\"/x\"\n");
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  if (geteuid() != 0) {
    EXPECT_EQ(read(file), "(unreadable)");
    return;
  }
  ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
  EXPECT_EQ(in_child([&] {
              return setgid(65534) == 0 && setuid(65534) == 0 &&
                     access(file.c_str(), R_OK) != 0 &&
                     read(file) == "(unreadable)";
            }),
            0)
      << "as nobody, the file unreadable to it did not read as unreadable";
}

TEST_F(UserDirsFile, FifoWithoutWriterDoesNotBlock) {
  const std::string fifo = folder_.path() + "/user-dirs.dirs";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(read(fifo), "(unreadable)");
}

TEST_F(UserDirsFile, FifoWithWriterIsNotRead) {
  const std::string fifo = folder_.path() + "/user-dirs.dirs";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opened for reading and writing, the FIFO has a writer without
  // blocking, and what it wrote waits to be read.
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string text = "XDG_DOCUMENTS_DIR=\"/from-a-fifo\"\n";
  ASSERT_EQ(write(writer, text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
  EXPECT_EQ(read(fifo), "(unreadable)") << "only a regular file is read";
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
  // clang-format off
  const Row rows[] = {
      {"a FIFO", false},
      {"a device", true},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    const std::string node = folder_.path() + "/node";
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
    ASSERT_GE(inotify_add_watch(watch, node.c_str(), IN_OPEN), 0);

    EXPECT_EQ(read(link), "(unreadable)");
    char event[sizeof(inotify_event) + 256];
    EXPECT_EQ(::read(watch, event, sizeof event), -1) << "it was opened";
    close(watch);
  }
}

// The name may be given to a link to a FIFO between any two steps of a
// read: a thread swaps the regular file and such a link back and forth
// while the reads go on, and the FIFO must never be opened.
TEST_F(UserDirsFile, ARaceNeverOpensAFifo) {
  const std::string fifo = folder_.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string file =
      folder_.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/x\"\n");
  const std::string spare = folder_.path() + "/spare";
  ASSERT_EQ(symlink(fifo.c_str(), spare.c_str()), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, fifo.c_str(), IN_OPEN), 0);

  std::atomic<bool> done{false};
  std::thread swapper([&] {
    while (!done)
      renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, spare.c_str(),
                RENAME_EXCHANGE);
  });
  for (int i = 0; i < 2000; ++i)
    read(file);
  done = true;
  swapper.join();
  char event[sizeof(inotify_event) + 256];
  EXPECT_EQ(::read(watch, event, sizeof event), -1) << "the FIFO was opened";
  close(watch);
}

TEST_F(UserDirsFile, ReadsNoFurtherThanTheLimit) {
  const std::string line = "XDG_DOCUMENTS_DIR=\"/first\"\n";
  // The limit that the manual states, written out rather than taken from
  // the code, so that a changed constant fails here.
  const std::size_t limit = 65536;
  struct Row {
    std::string text;
    std::string read;
    const char *why;
  };
  const std::string filler_to_limit(limit - line.size() - 1, '#');
  // A valid line as long as line, without its line feed.
  const std::string last =
      "XDG_DOCUMENTS_DIR=\"/" + std::string(line.size() - 21, 'x') + "\"";
  // clang-format off
  const Row rows[] = {
      {line + filler_to_limit + "\n", line + filler_to_limit + "\n", "a file of exactly the limit is read whole"},
      {line + std::string(limit, 'x') + "\nXDG_DOCUMENTS_DIR=\"/late\"\n", line, "a line that the limit cuts is left out, and all behind it"},
      {std::string(limit + 1, 'x'), "", "one line longer than the limit"},
      {line + filler_to_limit + "\nXDG_DOCUMENTS_DIR=\"/late\"\n", line + filler_to_limit + "\n", "a line that starts past the limit"},
      {filler_to_limit + "\n" + last, filler_to_limit + "\n" + last, "a file of exactly the limit without a final line feed is read whole"},
      {filler_to_limit + "\n" + last + "x", filler_to_limit + "\n", "one byte more: its last line is cut, and left out"},
      {filler_to_limit + "\n" + last + "\n", filler_to_limit + "\n", "one byte more, a line feed: the line ends past the limit, left out"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    const std::string got = read(folder_.write("user-dirs.dirs", row.text));
    EXPECT_EQ(got.size(), row.read.size());
    EXPECT_TRUE(got == row.read);
  }
}

} // namespace
