// The base directories through the whole lookup: the home's forms, the
// variables that are ignored, and the search of the system dirs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"

namespace {

using shell::Location;

class BaseDirsTest : public LookupTest {};

// Only an absolute value counts. The three variables for one folder each fall back to their
// default below the home. In a list the rule holds for each entry: XDG_DATA_DIRS splits into
// share, an empty entry, ./x, /opt/share/ and /usr/share, so /opt/share is the first that counts,
// without its last slash. XDG_CONFIG_DIRS holds two empty entries, so the default /etc/xdg is
// used.
TEST_F(BaseDirsTest, RelativeAndEmptyVariablesAreIgnored) {
  env_.variables["XDG_CONFIG_HOME"] = "config";
  env_.variables["XDG_DATA_HOME"] = "";
  env_.variables["XDG_CACHE_HOME"] = "./cache";
  env_.variables["XDG_DATA_DIRS"] = "share::./x:/opt/share/:/usr/share";
  env_.variables["XDG_CONFIG_DIRS"] = ":";
  expect_path(26, home_ + "/.config");
  expect_path(28, home_ + "/.local/share");
  expect_path(32, home_ + "/.cache");
  expect_path(35, "/opt/share");
  expect_path(24, "/etc/xdg/autostart");
}

TEST_F(BaseDirsTest, ThousandsOfDataDirs) {
  std::string dirs;
  // 5000 entries of 9 bytes make 45000 bytes before the first absolute one, far more than one path
  // may have. The limit on length is for an entry and not for the list.
  for (int i = 0; i < 5000; ++i)
    dirs += "relative:";
  env_.variables["XDG_DATA_DIRS"] = dirs + "/found:/later";
  expect_path(35, "/found");
}

// An absolute HOME wins; otherwise passwd's home is taken under the same rule, and if that is not
// absolute either, nothing is located.
TEST_F(BaseDirsTest, HomeForms) {
  struct Row {
    // Null leaves HOME unset, which is not the same as the empty string, a HOME that is set to
    // nothing.
    const char *home;
    const char *passwd;
    const char *documents; // null when not located
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {"/", nullptr, "/Documents", "the root as home"},
      {"/h///", nullptr, "/h/Documents", "trailing slashes dropped"},
      {"relative", "/pw", "/pw/Documents", "a relative HOME: passwd's home"},
      {"", "/pw", "/pw/Documents", "an empty HOME: passwd's home"},
      {nullptr, "/pw", "/pw/Documents", "no HOME: passwd's home"},
      {nullptr, "relative", nullptr, "a relative passwd home is none"},
      {nullptr, nullptr, nullptr, "no home at all"},
      {"/%s%n", nullptr, "/%s%n/Documents", "format characters are data"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    // The rows share env_, so HOME is erased first. Without this, the first row with a null home
    // would run with the empty HOME of the row above it and not without one.
    env_.variables.erase("HOME");
    if (row.home != nullptr)
      env_.variables["HOME"] = row.home;
    env_.passwd = row.passwd;
    if (row.documents == nullptr)
      expect_pathless(Location::not_located, 5);
    else
      expect_path(5, row.documents);
  }
}

// The system dirs searched in order, in a fixture file system that holds
// /home/u and what each row puts there: the first entry that has the
// folder gives it; DONT_VERIFY takes the first, CREATE makes it in the
// first when none has it; an entry too long is passed over.
TEST(BaseDirs, SystemFoldersInSearchOrder) {
  using Entry = FixtureEnvironment::Entry;
  // With its slash the entry has 5001 bytes, more than a path buffer holds, before a folder name
  // is even added. In the rows below, the number carries its flags: 0x4000 goes with DONT_VERIFY
  // and 0x8000 with CREATE, so 0x4016 is folder 22 (0x16) with DONT_VERIFY. The list before the
  // last text names what CREATE must make, parents first: /a, then /a/applications.
  const std::string too_long_entry = "/" + std::string(5000, 'e');
  // clang-format off
  const LookupRow rows[] = {
      {22, {{"XDG_DATA_DIRS", "/a:/b:/c"}}, {{"/b/applications", Entry::folder}, {"/c/applications", Entry::folder}}, Location::path, "/b/applications", {}, "the first entry that has it"},
      {22, {{"XDG_DATA_DIRS", "/a:/b"}}, {{"/a/applications", Entry::file}}, Location::not_located, "", {}, "no entry has it"},
      {0x4016, {{"XDG_DATA_DIRS", "/a:/b"}}, {{"/b/applications", Entry::folder}}, Location::path, "/a/applications", {}, "DONT_VERIFY: the first entry"},
      {0x8016, {{"XDG_DATA_DIRS", "rel:/a:/b"}}, {{"/b/applications", Entry::folder}}, Location::path, "/b/applications", {}, "CREATE finds it first"},
      {0x8016, {{"XDG_DATA_DIRS", "rel:/a:/b"}}, {}, Location::path, "/a/applications", {"/a", "/a/applications"}, "CREATE makes it in the first absolute entry"},
      {22, {}, {{"/usr/share/applications", Entry::folder}}, Location::path, "/usr/share/applications", {}, "the default data dirs, in order"},
      {22, {{"XDG_DATA_DIRS", "share:"}}, {{"/usr/local/share/applications", Entry::folder}, {"/usr/share/applications", Entry::folder}}, Location::path, "/usr/local/share/applications", {}, "no absolute entry: the defaults"},
      {24, {}, {{"/etc/xdg/autostart", Entry::folder}}, Location::path, "/etc/xdg/autostart", {}, "the default config dir"},
      {0x8018, {{"XDG_CONFIG_DIRS", ":"}}, {}, Location::path, "/etc/xdg/autostart", {"/etc", "/etc/xdg", "/etc/xdg/autostart"}, "CREATE in the default config dir"},
      {0x8016, {{"XDG_DATA_DIRS", "/f"}}, {{"/f", Entry::file}}, Location::not_located, "", {}, "CREATE with a file as the first entry: nothing made, nothing given"},
      {0x17, {{"XDG_DATA_DIRS", too_long_entry + ":/found"}}, {{"/found/applications", Entry::folder}}, Location::path, "/found/applications", {}, "an entry too long to look at is passed over"},
      {0x4017, {{"XDG_DATA_DIRS", too_long_entry + ":/a:/b"}}, {}, Location::path, "/a/applications", {}, "DONT_VERIFY: the first entry that fits"},
      {0x8017, {{"XDG_DATA_DIRS", too_long_entry + ":/a:/b"}}, {}, Location::path, "/a/applications", {"/a", "/a/applications"}, "CREATE: made in the first entry that fits"},
      {0x4017, {{"XDG_DATA_DIRS", too_long_entry + ":" + too_long_entry}}, {}, Location::path_unprintable, "", {}, "no entry fits: located, with no path"},
  };
  // clang-format on
  expect_lookups(rows);
}

} // namespace
