// The Linux binding's folders on the real file system (directory.cpp),
// through the one Environment: made with their modes whatever the umask,
// and never through a link or into a folder swapped in.
#include "shell/linux/process_environment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "temporary_folder.h"

namespace {

// Each test builds its scene in a fresh TemporaryFolder, opens that folder as a Directory, makes
// folders relative to it, and then looks at the result by path with lstat or access, so that the
// file system itself confirms what the binding answered. The tests share env, and an open
// Directory is given back through close_directory by hand. ASSERT ends a test where the later
// steps would mean nothing; EXPECT lets it run on to the closing calls.
shell::Environment &env = shell::process_environment();

using shell::Directory;
using shell::is_open;

// Uses lstat, so a link standing at path gives its own mode and not its target's. The mask 07777
// keeps the set-ID and sticky bits, so 02700 does not pass for 0700. A failed lstat gives 01, a
// mode that no test here expects, so a missing folder fails the comparison.
mode_t mode_of(const std::string &path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 01;
}

// Sets the process's umask for one test and puts the old one back.
class Umask {
public:
  // umask() returns the mask it replaces, so one call both sets the new one and saves the old.
  explicit Umask(mode_t mask) : before_(umask(mask)) {}
  ~Umask() { umask(before_); }
  Umask(const Umask &) = delete;
  Umask &operator=(const Umask &) = delete;

private:
  mode_t before_;
};

TEST(ProcessEnvironment, MakesFoldersWithTheirModeWhateverTheUmask) {
  // A bare mkdir would lose bits to these masks: 0755 under 077 becomes 0700, 0700 under 0200
  // becomes 0500, and under 0777 nothing is left.
  for (const mode_t mask :
       {mode_t{022}, mode_t{077}, mode_t{0777}, mode_t{0200}, mode_t{0700}}) {
    for (const std::uint32_t mode : {0700u, 0755u}) {
      // Both numbers print in decimal: umask 077 shows as 63, mode 0755 as 493.
      SCOPED_TRACE("umask " + std::to_string(mask) + ", mode " +
                   std::to_string(mode));
      TemporaryFolder folder;
      // Declared after folder, so that the temporary folder is made under the usual umask, and the
      // old mask is back before the folder is removed.
      const Umask scoped(mask);
      const Directory parent = env.open_directory(folder.path().c_str());
      ASSERT_TRUE(is_open(parent));
      const Directory made = env.make_directory(parent, "a", mode);
      EXPECT_TRUE(is_open(made));
      EXPECT_EQ(mode_of(folder.path() + "/a"), mode);
      // And inside it, through its descriptor.
      const Directory inner = env.make_directory(made, "b", mode);
      EXPECT_TRUE(is_open(inner));
      EXPECT_EQ(mode_of(folder.path() + "/a/b"), mode);
      env.close_directory(inner);
      env.close_directory(made);
      env.close_directory(parent);
    }
  }
}

// A folder made in a set-group-ID folder takes that bit from it, unless
// its mode is set once it is made.
TEST(ProcessEnvironment, ExactlyItsModeInASetGroupIdFolder) {
  TemporaryFolder folder;
  ASSERT_EQ(chmod(folder.path().c_str(), 02755), 0);
  const Directory parent = env.open_directory(folder.path().c_str());
  ASSERT_TRUE(is_open(parent));
  const Directory made = env.make_directory(parent, "a", 0700);
  EXPECT_TRUE(is_open(made));
  // An inherited set-group-ID bit would show here as 02700.
  EXPECT_EQ(mode_of(folder.path() + "/a"), 0700u);
  env.close_directory(made);
  env.close_directory(parent);
}

// A folder that is made goes inside the one made before it, even when that
// one's name has meanwhile been given to a link to somewhere else.
TEST(ProcessEnvironment, MakesInsideWhatItMadeNotThroughASwappedLink) {
  TemporaryFolder folder;
  const std::string a = folder.path() + "/a";
  const std::string elsewhere = folder.path() + "/elsewhere";
  // A real folder, so that a make that went through the link would succeed and be seen.
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  const Directory parent = env.open_directory(folder.path().c_str());
  ASSERT_TRUE(is_open(parent));
  const Directory made = env.make_directory(parent, "a", 0700);
  ASSERT_TRUE(is_open(made));
  // The open descriptor follows the folder to its new name, so made now stands for "moved". The
  // rename must come first, since symlink fails on a name in use.
  ASSERT_EQ(std::rename(a.c_str(), (folder.path() + "/moved").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.c_str(), a.c_str()), 0);

  const Directory inner = env.make_directory(made, "b", 0700);
  EXPECT_TRUE(is_open(inner));
  EXPECT_EQ(mode_of(folder.path() + "/moved/b"), 0700u);
  EXPECT_EQ(access((elsewhere + "/b").c_str(), F_OK), -1)
      << "nothing is made through the link";
  env.close_directory(inner);
  env.close_directory(made);
  env.close_directory(parent);
}

TEST(ProcessEnvironment, WhatStandsWhereAFolderIsMade) {
  struct Row {
    const char *setup; // what stands at "a" before it is made
    bool opened;
    const char *why;
  };
  const Row rows[] = {
      {"folder", true, "a folder made meanwhile is taken as it is"},
      {"file", false, "a file is never replaced"},
      {"link to a folder", false, "a link is not followed"},
      {"dangling link", false, "a dangling link's target is not made"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    TemporaryFolder folder;
    const std::string a = folder.path() + "/a";
    const std::string target = folder.path() + "/target";
    const std::string setup = row.setup;
    if (setup == "folder") {
      // Differs from the 0700 asked for below, so a mode set on a folder already there would show
      // at the end.
      ASSERT_EQ(mkdir(a.c_str(), 0750), 0);
    } else if (setup == "file") {
      folder.write("a", "");
    } else if (setup == "link to a folder") {
      ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
      ASSERT_EQ(symlink(target.c_str(), a.c_str()), 0);
    } else {
      // The target is never created, so its existence afterwards would mean it was made through
      // the link.
      ASSERT_EQ(symlink(target.c_str(), a.c_str()), 0);
    }
    const Directory parent = env.open_directory(folder.path().c_str());
    ASSERT_TRUE(is_open(parent));
    const Directory made = env.make_directory(parent, "a", 0700);
    EXPECT_EQ(is_open(made), row.opened);
    // Only the "folder" row gives an open Directory to close.
    if (is_open(made))
      env.close_directory(made);
    env.close_directory(parent);
    if (setup == "folder") {
      EXPECT_EQ(mode_of(a), 0750u) << "another's folder keeps its mode";
    }
    if (setup == "dangling link") {
      EXPECT_EQ(access(target.c_str(), F_OK), -1);
    }
  }
}

TEST(ProcessEnvironment, OpensAFolderThroughALink) {
  TemporaryFolder folder;
  const std::string target = folder.path() + "/target";
  const std::string link = folder.path() + "/link";
  ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  // Opening a path follows a link at its end, whereas make_directory refuses one at the name it is
  // given.
  const Directory opened = env.open_directory(link.c_str());
  EXPECT_TRUE(is_open(opened));
  const Directory made = env.make_directory(opened, "in", 0700);
  EXPECT_TRUE(is_open(made));
  EXPECT_EQ(mode_of(target + "/in"), 0700u);
  env.close_directory(made);
  env.close_directory(opened);
  EXPECT_FALSE(
      is_open(env.open_directory((folder.path() + "/missing").c_str())));
}

} // namespace

TEST(ProcessEnvironment, OnlyADirectoryIsThereAsAFolder) {
  TemporaryFolder folder;
  const std::string at = folder.path() + "/";
  ASSERT_EQ(mkdir((at + "folder").c_str(), 0700), 0);
  ASSERT_EQ(symlink((at + "folder").c_str(), (at + "to-folder").c_str()), 0);
  folder.write("file", "");
  ASSERT_EQ(mkfifo((at + "fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink((at + "fifo").c_str(), (at + "to-fifo").c_str()), 0);
  ASSERT_EQ(symlink((at + "gone").c_str(), (at + "dangling").c_str()), 0);
  struct Row {
    const char *name;
    bool there;
  };
  // A link counts as what it leads to: "to-folder" is there, while "to-fifo" and "dangling", whose
  // target "gone" is never made, are not.
  const Row rows[] = {
      {"folder", true},   {"to-folder", true}, {"file", false},
      {"fifo", false},    {"to-fifo", false},  {"dangling", false},
      {"missing", false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(env.is_directory((at + row.name).c_str()), row.there);
  }
}
