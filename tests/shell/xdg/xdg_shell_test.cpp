#include "shell/xdg/xdg_shell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"

namespace {

using shell::Location;

struct FolderRow {
  std::int32_t id;
  const char *by_default; // below home, or a system path; null when virtual
  const char *with_variables;
};

class XdgShellTest : public LookupTest {
protected:
  void expect_every_folder(const char *FolderRow::*column,
                           const std::string &first_entry,
                           const std::string &later_entry);
};

// Each folder without any XDG variable, and with each of them set.
const FolderRow folder_rows[] = {
    {0, "~/Desktop", "~/Desktop"},
    {1, nullptr, nullptr},
    {2, "~/.local/share/applications", "/data/applications"},
    {3, nullptr, nullptr},
    {4, nullptr, nullptr},
    {5, "~/Documents", "~/Documents"},
    {7, "~/.config/autostart", "/config/autostart"},
    {8, nullptr, nullptr},
    {10, nullptr, nullptr},
    {11, "~/.local/share/applications", "/data/applications"},
    {13, "~/Music", "~/Music"},
    {14, "~/Videos", "~/Videos"},
    {16, "~/Desktop", "~/Desktop"},
    {17, nullptr, nullptr},
    {18, nullptr, nullptr},
    {20, "~/.local/share/fonts", "/data/fonts"},
    {21, "~/Templates", "~/Templates"},
    {22, "/usr/local/share/applications", "/sys-data/applications"},
    {23, "/usr/local/share/applications", "/sys-data/applications"},
    {24, "/etc/xdg/autostart", "/sys-config/autostart"},
    {26, "~/.config", "/config"},
    {28, "~/.local/share", "/data"},
    {32, "~/.cache", "/cache"},
    {35, "/usr/local/share", "/sys-data"},
    {39, "~/Pictures", "~/Pictures"},
    {40, "~", "~"},
    {45, "/usr/local/share/templates", "/sys-data/templates"},
    {46, "~/Public", "~/Public"},
};

// Each folder of the table in two file systems: one that holds no folder
// at all, where every folder with a path is not located, so that a missing
// check shows; and one that holds every folder and, for a system folder,
// the same folder in the search path's next entry (later_entry in place of
// first_entry), which must not be the one given, so that a wrong search
// order shows.
void XdgShellTest::expect_every_folder(const char *FolderRow::*column,
                                       const std::string &first_entry,
                                       const std::string &later_entry) {
  for (const FolderRow &row : folder_rows) {
    const char *path = row.*column;
    SCOPED_TRACE("folder " + std::to_string(row.id));
    if (path == nullptr) {
      expect_pathless(Location::no_path, row.id);
      continue;
    }
    expect_pathless(Location::not_located, row.id);
  }
  for (const FolderRow &row : folder_rows) {
    const char *path = row.*column;
    if (path == nullptr)
      continue;
    const std::string wanted = path[0] == '~' ? home_ + (path + 1) : path;
    env_.put_folder(wanted);
    if (wanted.compare(0, first_entry.size(), first_entry) == 0)
      env_.put_folder(later_entry + wanted.substr(first_entry.size()));
  }
  for (const FolderRow &row : folder_rows)
    expect_folder(row.id, row.*column);
}

TEST_F(XdgShellTest, EveryFolderByDefault) {
  expect_every_folder(&FolderRow::by_default, "/usr/local/share", "/usr/share");
}

TEST_F(XdgShellTest, EveryFolderFromTheVariables) {
  env_.variables["XDG_CONFIG_HOME"] = "/config";
  env_.variables["XDG_DATA_HOME"] = "/data/";
  env_.variables["XDG_CACHE_HOME"] = "/cache";
  env_.variables["XDG_DATA_DIRS"] = "/sys-data:/usr/share";
  env_.variables["XDG_CONFIG_DIRS"] = "/sys-config//";
  expect_every_folder(&FolderRow::with_variables, "/sys-data", "/usr/share");
}

TEST_F(XdgShellTest, OtherFoldersAreNotLocated) {
  for (std::int32_t id :
       {6, 9, 12, 15, 19, 25, 27, 29, 47, 99, 168, 255, 2147483647}) {
    SCOPED_TRACE(id);
    expect_pathless(Location::not_located, id);
  }
}

TEST_F(XdgShellTest, OnlyTheLowByteChoosesTheFolder) {
  expect_path(0x8005, home_ + "/Documents"); // CSIDL_FLAG_CREATE
  expect_path(0x4000 | 26, home_ + "/.config");
  expect_path(0x7FFFFF1C, home_ + "/.local/share");
  expect_pathless(Location::no_path, 0x10A);
  expect_pathless(Location::not_located, 0x106);
}

TEST_F(XdgShellTest, WithoutHome) {
  env_.variables.erase("HOME");
  for (std::int32_t id : {0, 2, 5, 7, 20, 26, 28, 32, 40, 46}) {
    SCOPED_TRACE(id);
    expect_pathless(Location::not_located, id);
  }
  expect_pathless(Location::no_path, 10);
  expect_path(22, "/usr/local/share/applications");
  expect_path(24, "/etc/xdg/autostart");
  expect_pathless(Location::not_located, 0x8028); // CREATE makes no home
  EXPECT_TRUE(env_.made.empty());

  env_.variables["XDG_CONFIG_HOME"] = "/config";
  expect_path(26, "/config");
}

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
// its place is the POSIX binding's to refuse: posix/.)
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

TEST_F(XdgShellTest, VariablesLongerThanTheBuffer) {
  const std::string too_long = "/" + std::string(shell::path_buffer_size, 'c');
  env_.variables["XDG_CONFIG_HOME"] = too_long;
  expect_pathless(Location::path_unprintable, 26);
  // No user-dirs.dirs can be named there, and what it would set is not
  // known: located, with no path, and the default never given.
  env_.put_folder(home_ + "/Documents");
  expect_pathless(Location::path_unprintable, 5);
  expect_pathless(Location::path_unprintable, 0x8005);
  // An entry too long to look at is passed over.
  env_.variables["XDG_DATA_DIRS"] = too_long + ":/usr/share";
  expect_path(35, "/usr/share");
}

// The folder contract through the whole lookup, in a fixture file system
// that holds /home/u and what each row puts there.
TEST(XdgShellContract, FoldersThatAreThereOrMade) {
  using Entry = FixtureEnvironment::Entry;
  const std::string docs = "/home/u/Documents";
  // clang-format off
  const LookupRow rows[] = {
      {5, {}, {}, Location::not_located, "", {}, "missing"},
      {5, {}, {{docs, Entry::folder}}, Location::path, "/home/u/Documents", {}, "there"},
      {5, {}, {{docs, Entry::file}}, Location::not_located, "", {}, "a file where the folder should be"},
      {5, {}, {{docs, Entry::dangling_link}}, Location::not_located, "", {}, "a dangling symbolic link"},
      {0x4005, {}, {}, Location::path, "/home/u/Documents", {}, "DONT_VERIFY: not checked"},
      {0x8005, {}, {}, Location::path, "/home/u/Documents", {docs}, "CREATE: made"},
      {0xC005, {}, {}, Location::path, "/home/u/Documents", {docs}, "both flags: made"},
      {0x8005, {}, {{docs, Entry::dangling_link}}, Location::not_located, "", {}, "CREATE does not make a dangling link's target"},
      {0x801C, {}, {}, Location::path, "/home/u/.local/share", {"/home/u/.local", "/home/u/.local/share"}, "CREATE: nested bases"},
      {0x801C, {}, {{"/home/u/.local", Entry::file}}, Location::not_located, "", {}, "CREATE: a file in the way"},
      {0x8005, {}, {{"/home/u", Entry::read_only_folder}}, Location::not_located, "", {}, "CREATE: no permission"},
      {40, {{"HOME", "/home/gone"}}, {}, Location::not_located, "", {}, "a missing home"},
      {0x8028, {{"HOME", "/home/gone"}}, {}, Location::path, "/home/gone", {"/home/gone"}, "CREATE makes the home"},
      {0x800A, {}, {}, Location::no_path, "", {}, "a virtual folder, whatever the flags"},
      {0xC063, {}, {}, Location::not_located, "", {}, "an unknown folder, whatever the flags"},
      {0x8028, {{"HOME", "/" + std::string(shell::path_buffer_size, 'h')}}, {}, Location::path_unprintable, "", {}, "too long: located, nothing made"},
  };
  // clang-format on
  expect_lookups(rows);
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

// A line feed in a path would split it across the output's two lines: such
// a path is given as one too long, and nothing is made for it.
TEST(XdgShellLineFeeds, APathWithALineFeedIsNeverGiven) {
  struct Row {
    std::int32_t id;
    std::map<std::string, std::string> variables;
    const char *passwd;
    Location location;
    const char *path;
    const char *why;
  };
  const char *split = "/tmp/base\n/etc";
  // clang-format off
  const Row rows[] = {
      {0x14, {{"XDG_DATA_HOME", split}}, nullptr, Location::path_unprintable, "", "in XDG_DATA_HOME"},
      {0x8014, {{"XDG_DATA_HOME", split}}, nullptr, Location::path_unprintable, "", "in XDG_DATA_HOME, with CREATE"},
      {5, {{"HOME", split}}, nullptr, Location::path_unprintable, "", "in HOME"},
      {0x8005, {{"HOME", split}}, nullptr, Location::path_unprintable, "", "in HOME, with CREATE"},
      {0x8005, {}, split, Location::path_unprintable, "", "in the passwd home"},
      {0x801A, {{"XDG_CONFIG_HOME", split}}, nullptr, Location::path_unprintable, "", "in XDG_CONFIG_HOME"},
      {0x8016, {{"XDG_DATA_DIRS", std::string(split) + ":/b"}}, nullptr, Location::path, "/b/applications", "in a system entry, which is passed over"},
      {0x8005, {{"XDG_CONFIG_HOME", split}}, nullptr, Location::path, "/set/by/the/file", "in a config home, whose user-dirs.dirs is read all the same"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    FixtureEnvironment env;
    env.variables = row.variables;
    if (row.passwd == nullptr)
      env.variables.emplace("HOME", "/home/u");
    env.passwd = row.passwd;
    env.put_folder("/home/u");
    env.put_folder("/tmp/base");
    env.put_folder("/etc/fonts");
    env.put_folder("/etc/applications");
    env.write(std::string(split) + "/user-dirs.dirs",
              "XDG_DOCUMENTS_DIR=\"/set/by/the/file\"\n");
    const Result r = locate_in(env, row.id);
    EXPECT_EQ(r.location, row.location);
    EXPECT_EQ(r.path, row.path);
    for (const std::string &made : env.made)
      EXPECT_EQ(made.find('\n'), std::string::npos) << "made " << made;
  }
}

// What CSIDL_FLAG_CREATE makes, and with which mode: the user's own
// folders and their missing parents private; the folders that all users
// share readable by all, and so their missing parents in the system's
// dirs, while the home and what is made below it stay private.
TEST(XdgShellModes, WhatIsMadeHasItsOwnersMode) {
  struct Row {
    std::int32_t id;
    std::map<std::string, std::string> variables;
    std::map<std::string, std::uint32_t> modes;
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {0x8005, {}, {{"/home/u/Documents", 0700}}, "documents"},
      {0x801C, {}, {{"/home/u/.local", 0700}, {"/home/u/.local/share", 0700}}, "data home and its parent"},
      {0x8028, {{"HOME", "/home/new"}}, {{"/home/new", 0700}}, "the home"},
      {0x802E, {{"HOME", "/home/new"}}, {{"/home/new", 0700}, {"/home/new/Public", 0755}}, "the public folder shared, the home made for it private"},
      {0x802E, {{"XDG_CONFIG_HOME", "/home/u/.config"}}, {{"/home/u/.local", 0700}, {"/home/u/.local/share", 0700}, {"/home/u/.local/share/Public", 0755}}, "the public folder set below the data home, which stays private"},
      {0x8002, {}, {{"/home/u/.local", 0700}, {"/home/u/.local/share", 0700}, {"/home/u/.local/share/applications", 0700}}, "programs"},
      {0x8007, {}, {{"/home/u/.config", 0700}, {"/home/u/.config/autostart", 0700}}, "start-up"},
      {0x800B, {}, {{"/home/u/.local", 0700}, {"/home/u/.local/share", 0700}, {"/home/u/.local/share/applications", 0700}}, "start menu"},
      {0x8014, {}, {{"/home/u/.local", 0700}, {"/home/u/.local/share", 0700}, {"/home/u/.local/share/fonts", 0700}}, "fonts"},
      {0x801A, {}, {{"/home/u/.config", 0700}}, "app data"},
      {0x8020, {}, {{"/home/u/.cache", 0700}}, "internet cache"},
      {0x8017, {{"XDG_DATA_DIRS", "/x/share"}}, {{"/x", 0755}, {"/x/share", 0755}, {"/x/share/applications", 0755}}, "common programs"},
      {0x8016, {{"XDG_DATA_DIRS", "/x"}}, {{"/x", 0755}, {"/x/applications", 0755}}, "common start menu"},
      {0x8018, {{"XDG_CONFIG_DIRS", "/x"}}, {{"/x", 0755}, {"/x/autostart", 0755}}, "common start-up"},
      {0x8023, {{"XDG_DATA_DIRS", "/x"}}, {{"/x", 0755}}, "common app data"},
      {0x802D, {}, {{"/usr", 0755}, {"/usr/local", 0755}, {"/usr/local/share", 0755}, {"/usr/local/share/templates", 0755}}, "common templates"},
      {0x8017, {{"HOME", "/home/new"}, {"XDG_DATA_DIRS", "/home/new/.local/share/flatpak/exports/share"}}, {{"/home/new", 0700}, {"/home/new/.local", 0700}, {"/home/new/.local/share", 0700}, {"/home/new/.local/share/flatpak", 0700}, {"/home/new/.local/share/flatpak/exports", 0700}, {"/home/new/.local/share/flatpak/exports/share", 0700}, {"/home/new/.local/share/flatpak/exports/share/applications", 0755}}, "a system data dir in the home, as flatpak's: the home and the way private"},
      {0x8018, {{"XDG_CONFIG_DIRS", "/home/u/.config/system"}}, {{"/home/u/.config", 0700}, {"/home/u/.config/system", 0700}, {"/home/u/.config/system/autostart", 0755}}, "a system config dir in the home"},
      {0x8017, {{"HOME", "/home/u/"}, {"XDG_DATA_DIRS", "//home//u//shared/"}}, {{"/home/u/shared", 0700}, {"/home/u/shared/applications", 0755}}, "the home and the dir spelt with more slashes"},
      {0x8023, {{"HOME", "/home/u"}, {"XDG_DATA_DIRS", "/home/user/share"}}, {{"/home/user", 0755}, {"/home/user/share", 0755}}, "a folder whose name only begins as the home's is not in it"},
      {0x8017, {{"HOME", "/"}, {"XDG_DATA_DIRS", "/x"}}, {{"/x", 0755}, {"/x/applications", 0755}}, "the root of the file system is no one's home"},
      {0x8017, {{"HOME", "home/u"}, {"XDG_DATA_DIRS", "/home/u/x"}}, {{"/home/u/x", 0755}, {"/home/u/x/applications", 0755}}, "a relative home is none"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    FixtureEnvironment env;
    env.variables = row.variables;
    env.variables.emplace("HOME", "/home/u");
    env.put_folder("/home/u");
    env.write("/home/u/.config/user-dirs.dirs",
              "XDG_PUBLICSHARE_DIR=\"$HOME/.local/share/Public\"\n");
    EXPECT_EQ(locate_in(env, row.id).location, Location::path);
    EXPECT_EQ(env.modes, row.modes);
    EXPECT_EQ(env.open_count(), 0u) << "every folder opened is closed";
  }
}

TEST(XdgShell, OperationsThroughTheBoundary) {
  FixtureEnvironment env;
  env.variables["HOME"] = "/home/u";
  env.put_folder("/home/u/Documents");
  shell::ItemIdList item;
  shell::XdgShell xdg(env, item);
  shell::Shell &sh = xdg;

  shell::Allocator *allocator = nullptr;
  ASSERT_FALSE(shell::failed(sh.get_malloc(&allocator)));
  ASSERT_NE(allocator, nullptr);

  shell::ItemIdList *list = nullptr;
  ASSERT_FALSE(
      shell::failed(sh.get_special_folder_location(nullptr, 5, &list)));
  char path[shell::path_buffer_size] = "";
  sh.get_path_from_id_list(list, path);
  EXPECT_STREQ(path, "/home/u/Documents");
  allocator->free(list);

  EXPECT_TRUE(shell::failed(sh.get_special_folder_location(nullptr, 13, &list)))
      << "a folder that is not there is not located";

  ASSERT_FALSE(
      shell::failed(sh.get_special_folder_location(nullptr, 10, &list)));
  path[0] = '\0';
  sh.get_path_from_id_list(list, path);
  EXPECT_STREQ(path, "") << "a virtual folder writes no path";
  allocator->free(list);

  EXPECT_TRUE(
      shell::failed(sh.get_special_folder_location(nullptr, 99, &list)));

  env.variables["HOME"] = "/" + std::string(shell::path_buffer_size, 'h');
  ASSERT_FALSE(
      shell::failed(sh.get_special_folder_location(nullptr, 40, &list)));
  sh.get_path_from_id_list(list, path);
  EXPECT_STREQ(path, "") << "a path that does not fit is not written";
  allocator->free(list);
  allocator->release();
}

} // namespace
