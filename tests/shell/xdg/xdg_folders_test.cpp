// The folder table through the whole lookup: where each folder lies by
// default and with each XDG variable set, and the folders that are not
// there.
#include "shell/xdg/xdg_shell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"

namespace {

using shell::Location;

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

} // namespace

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

namespace {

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
  // The whole low byte: 133 is no folder, not 5 with its top bit dropped.
  expect_pathless(Location::not_located, 133);
  expect_pathless(Location::not_located, 0x8085);
  EXPECT_TRUE(env_.made.empty());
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

} // namespace
