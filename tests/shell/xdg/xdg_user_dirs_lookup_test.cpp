// user-dirs.dirs through the whole lookup: what it sets, where it is
// found, what it may not set, and what is not read.
#include "shell/xdg/xdg_shell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"

namespace {

using shell::Location;

TEST_F(XdgShellTest, UserDirsFileInConfigHome) {
  write_in_home(".config/user-dirs.dirs",
                "# written by xdg-user-dirs-update\n"
                "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n"
                "XDG_MUSIC_DIR=\"$USER/music\"\n");
  expect_path(0, home_ + "/Schreibtisch");
  expect_path(16, home_ + "/Schreibtisch");
  expect_path(5, "/srv/papers");
  // An invalid line leaves the default.
  expect_path(13, home_ + "/Music");
  expect_path(39, home_ + "/Pictures");
}

TEST_F(XdgShellTest, UserDirsFileFollowsConfigHome) {
  env_.write("/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  write_in_home(".config/user-dirs.dirs",
                "XDG_DOCUMENTS_DIR=\"/not/this/one\"\n");
  env_.variables["XDG_CONFIG_HOME"] = "/config";
  expect_path(5, home_ + "/Papers");
}

TEST_F(XdgShellTest, UserDirsFileWithoutHome) {
  env_.write("/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n"
                                       "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
  env_.variables.erase("HOME");
  env_.variables["XDG_CONFIG_HOME"] = "/config";
  expect_path(5, "/srv/papers");
  expect_pathless(Location::not_located, 13);
  // The default needs a home.
  expect_pathless(Location::not_located, 14);
}

// Only a user-dirs.dirs that is not there leaves the defaults: one that
// is there but is not read may set the folders elsewhere, and a limit that
// stopped the read is no answer at all.
TEST_F(XdgShellTest, UserDirsFileThatIsNotRead) {
  const std::string file = home_ + "/.config/user-dirs.dirs";
  env_.put_folder(home_ + "/Documents");
  env_.put_folder(file);
  expect_pathless(Location::path_unknown, 5);
  env_.entries.erase(file);
  env_.failing_files[file] = shell::FileRead::unreadable;
  expect_pathless(Location::path_unknown, 5);
  env_.failing_files[file] = shell::FileRead::limit;
  expect_pathless(Location::limit_reached, 5);
  expect_pathless(Location::limit_reached, 0x4010);
  // A limit is kept for the rest of the process: a new one starts afresh.
  env_.forget_limit();
  env_.failing_files[file] = shell::FileRead::absent;
  expect_path(5, home_ + "/Documents");
}

TEST_F(XdgShellTest, PathLongerThanTheBuffer) {
  const std::string longest =
      "/" + std::string(shell::path_buffer_size - 2, 'h');
  env_.variables["HOME"] = longest;
  expect_path(40, longest);
  expect_pathless(Location::path_unprintable, 5);
  expect_pathless(Location::path_unprintable, 26);

  env_.variables["HOME"] = longest + "h";
  expect_pathless(Location::path_unprintable, 40);
  expect_pathless(Location::no_path, 10);

  env_.write("/config/user-dirs.dirs",
             "XDG_DOCUMENTS_DIR=\"/" + std::string(5000, 'd') + "\"\n");
  env_.variables["HOME"] = home_;
  env_.variables["XDG_CONFIG_HOME"] = "/config";
  expect_pathless(Location::path_unprintable, 5);

  // A value that fits alone, and not behind the home.
  env_.write("/config/user-dirs.dirs",
             "XDG_DOCUMENTS_DIR=\"$HOME/" + std::string(3000, 'd') + "\"\n");
  env_.variables["HOME"] = "/" + std::string(2000, 'h');
  expect_pathless(Location::path_unprintable, 5);
}

// user-dirs.dirs files that no desktop writes: the defaults stand, or what
// the file's first user_dirs_read_limit bytes say. (A FIFO or a device in
// its place is the Linux binding's to refuse: linux/.)
TEST_F(XdgShellTest, HostileUserDirsFiles) {
  const std::string valid = "XDG_DOCUMENTS_DIR=\"$HOME/Early\"\n";
  const std::string late = "XDG_DOCUMENTS_DIR=\"$HOME/Late\"\n";
  std::string binary(1 << 20, '\0');
  std::uint32_t seed = 12345;
  for (char &byte : binary) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<char>(seed >> 24);
  }
  struct Row {
    std::string text;
    const char *documents;
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {binary, "/Documents", "a megabyte of binary"},
      {binary + "\n" + valid, "/Documents", "a valid line past the limit"},
      {valid + binary, "/Early", "a valid line, then binary"},
      {std::string("XDG_DOCUMENTS_DIR=\"$HOME/N\0UL\"\n", 31) + valid, "/Early", "NUL bytes"},
      {valid + std::string(8 << 20, 'x') + "\n" + late, "/Early", "a line of eight megabytes, then a valid line"},
      {std::string(8 << 20, '\n') + late, "/Documents", "eight megabytes of empty lines, then a valid line"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    write_in_home(".config/user-dirs.dirs", row.text);
    expect_path(5, home_ + row.documents);
  }
}

// Each user dir that user-dirs.dirs names: not located while it is not
// there, made by CSIDL_FLAG_CREATE with its own mode, located after that.
TEST_F(XdgShellTest, EveryUserDirFromTheFile) {
  struct Row {
    std::int32_t id;
    const char *key;
    std::uint32_t mode;
  };
  // clang-format off
  const Row rows[] = {
      {0, "DESKTOP", 0700},
      {16, "DESKTOP", 0700},
      {5, "DOCUMENTS", 0700},
      {13, "MUSIC", 0700},
      {14, "VIDEOS", 0700},
      {21, "TEMPLATES", 0700},
      {39, "PICTURES", 0700},
      {46, "PUBLICSHARE", 0755},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.key);
    const std::string folder =
        home_ + "/Set-" + row.key + "-" + std::to_string(row.id);
    write_in_home(".config/user-dirs.dirs",
                  std::string("XDG_") + row.key + "_DIR=\"" + folder + "\"\n");
    expect_pathless(Location::not_located, row.id);
    const Result made = locate(row.id | 0x8000);
    EXPECT_EQ(made.location, Location::path);
    EXPECT_EQ(made.path, folder);
    EXPECT_EQ(env_.modes[folder], row.mode);
    const Result there = locate(row.id);
    EXPECT_EQ(there.location, Location::path);
    EXPECT_EQ(there.path, folder);
  }
}

} // namespace
