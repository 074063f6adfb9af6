// The folder contract through the whole lookup: folders given only when
// there or made, never a path the output cannot carry, and what is made
// with its owner's mode.
#include "shell/xdg/xdg_shell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"

namespace {

using shell::Location;

// The folder contract through the whole lookup, in a fixture file system
// that holds /home/u and what each row puts there.
TEST(XdgShellContract, FoldersThatAreThereOrMade) {
  using Entry = FixtureEnvironment::Entry;
  // Where folder 5 lies while no user-dirs.dirs sets it; expect_lookups writes no such file.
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

// A line feed in a path would split it across the output's two lines: such
// a path is given as one too long, and nothing is made for it.
TEST(XdgShellLineFeeds, APathWithALineFeedIsNeverGiven) {
  // The folders made are not listed in the row: the loop below checks what holds for all rows,
  // that no folder made has a line feed in its name.
  struct Row {
    std::int32_t id;
    std::map<std::string, std::string> variables;
    // When set, HOME is left unset for the row, so that the home has to come from here.
    const char *passwd;
    Location location;
    const char *path;
    const char *why;
  };
  // Cut at the line feed this reads as two good paths, /tmp/base and /etc, so a lookup that let it
  // through would look right on each of the output's lines.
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
    // A row that brings its own HOME keeps it, since emplace does not replace an entry that is
    // there.
    if (row.passwd == nullptr)
      env.variables.emplace("HOME", "/home/u");
    env.passwd = row.passwd;
    env.put_folder("/home/u");
    // Folders stand at both halves of the split path, with the fonts and applications folders that
    // the lookups would append. A lookup that cut the path at the line feed would thus find a
    // folder there, and the row would fail instead of passing because the folder was missing.
    env.put_folder("/tmp/base");
    env.put_folder("/etc/fonts");
    env.put_folder("/etc/applications");
    // The config home is a place to read from and is not itself the answer, so its line feed does
    // no harm: the file's value, /set/by/the/file, is a path that can be given.
    env.write(std::string(split) + "/user-dirs.dirs",
              "XDG_DOCUMENTS_DIR=\"/set/by/the/file\"\n");
    const Result r = locate_in(env, row.id);
    EXPECT_EQ(r.location, row.location);
    // locate_in fills the buffer with x beforehand, so an empty path shows that the lookup ended
    // the string itself.
    EXPECT_EQ(r.path, row.path);
    for (const std::string &made : env.made)
      EXPECT_EQ(made.find('\n'), std::string::npos) << "made " << made;
  }
}

// The public folder set outside the home: it is shared, the folders made
// on its way are the user's alone.
TEST(XdgShellModes, ThePublicFolderOutsideTheHome) {
  FixtureEnvironment env;
  with_home(env, {});
  // With XDG_CONFIG_HOME unset, the config home is .config below HOME, so this is the file the
  // lookup reads.
  env.write("/home/u/.config/user-dirs.dirs",
            "XDG_PUBLICSHARE_DIR=\"/srv/share/Public\"\n");
  EXPECT_EQ(locate_in(env, 0x802E).location, Location::path);
  // None of the three stands beforehand, so all are made. The last is the folder asked for and
  // takes 0755; the two on its way take 0700 although they lie outside the home. This differs from
  // the system's dirs, whose missing parents outside the home take 0755.
  const std::map<std::string, std::uint32_t> modes{
      {"/srv", 0700}, {"/srv/share", 0700}, {"/srv/share/Public", 0755}};
  EXPECT_EQ(env.modes, modes);
}

// A limit of the process met by any call of a lookup (out of
// descriptors, say) is no answer: the lookup reaches its end as the limit
// left it, and gives limit_reached. What was made before the limit stays,
// with its mode.
TEST(XdgShellContract, ALimitMetAnywhereIsNoAnswer) {
  // Each row names one path where the fixture reports a limit. The fixture keeps the limit once
  // met, and nothing here calls forget_limit, so it can still be seen when the lookup ends.
  struct Row {
    std::int32_t id;
    std::map<std::string, std::string> variables;
    const char *limited;
    // What is left behind by the time the limit ends the lookup. For 0x801C, /home/u/.local is
    // made first and stays, while share below it meets the limit.
    std::vector<std::string> made;
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {5, {}, "/home/u/Documents", {}, "the look at a folder"},
      {0x8005, {}, "/home/u/Documents", {}, "the make of the folder"},
      {0x801C, {}, "/home/u/.local/share", {"/home/u/.local"}, "the make of the folder after its parent"},
      {0x801A, {{"HOME", "/home/new"}}, "/home/new/.config", {"/home/new"}, "the make of a folder in a new home"},
      {0x8023, {{"XDG_DATA_DIRS", "/x/share"}}, "/x/share", {"/x"}, "the make of a system data dir"},
      {0x17, {{"XDG_DATA_DIRS", "/x:/usr/share"}}, "/x/applications", {}, "the look at the first system dir"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    FixtureEnvironment env;
    with_home(env, row.variables);
    // This gives the last row a second system dir that would answer. The look at /x/applications
    // fails because of the limit, which does not mean that the folder is missing, so the lookup
    // must not give /usr/share/applications instead.
    env.put_folder("/usr/share/applications");
    env.limited.insert(row.limited);
    const Result r = locate_in(env, row.id);
    EXPECT_EQ(r.location, Location::limit_reached);
    // The path is empty even where folders were made on the way to it.
    EXPECT_EQ(r.path, "");
    EXPECT_EQ(env.made, row.made);
    // Of the folders made here, /x alone lies on the way to a system dir outside the home, so it
    // is open to all; the others are the home or lie below it.
    for (const std::string &made : row.made)
      EXPECT_EQ(env.modes.at(made), made == "/x" ? 0755u : 0700u) << made;
  }
  // The passwd lookup, with HOME unset.
  FixtureEnvironment env;
  // with_home is not called, so HOME is unset and the lookup has to ask for the passwd home. That
  // call returns null both for a user with no home and at a limit; the limit kept by the fixture
  // is what tells the two apart.
  env.passwd_limited = true;
  EXPECT_EQ(locate_in(env, 40).location, Location::limit_reached);
}

// What CSIDL_FLAG_CREATE makes, and with which mode: the user's own
// folders and their missing parents private; the folders that all users
// share readable by all, and so their missing parents in the system's
// dirs, while the home and what is made below it stay private.
TEST(XdgShellModes, WhatIsMadeHasItsOwnersMode) {
  // Two questions settle a mode: whether the folder is the one asked for or on its way, and
  // whether it lies in the home. With HOME=/home/new and a data dir of
  // /home/new/.local/share/flatpak/exports/share, the six folders from the home down to the dir
  // take 0700, and applications, the shared folder itself, takes 0755. The home stays 0700 even
  // when it is itself the system dir asked for.
  struct Row {
    std::int32_t id;
    std::map<std::string, std::string> variables;
    // Compared whole, so it also lists what is made: a folder made beyond these, or one that was
    // there already, would fail the row.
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
      {0x8023, {{"HOME", "/home/new"}, {"XDG_DATA_DIRS", "/home/new"}}, {{"/home/new", 0700}}, "a system dir that is the home: the home stays private"},
      {0x8023, {{"HOME", "/home/new/."}, {"XDG_DATA_DIRS", "/home//new/"}}, {{"/home/new", 0700}}, "the home and the system dir that is it, spelt otherwise"},
      {0x8017, {{"HOME", "/b/./v"}, {"XDG_DATA_DIRS", "/b/x/../v/share"}}, {{"/b", 0755}, {"/b/x", 0755}, {"/b/x/..", 0755}, {"/b/x/../v", 0700}, {"/b/x/../v/share", 0700}, {"/b/x/../v/share/applications", 0755}}, "the home and the dir spelt with . and .. (the fixture makes .. as a name)"},
      {0x8017, {{"HOME", "/b/v/w/.."}, {"XDG_DATA_DIRS", "/b/v/share"}}, {{"/b", 0755}, {"/b/v", 0700}, {"/b/v/share", 0700}, {"/b/v/share/applications", 0755}}, "a home that ends in .."},
      {0x8017, {{"HOME", "/../b/v"}, {"XDG_DATA_DIRS", "/b/v/x"}}, {{"/b", 0755}, {"/b/v", 0700}, {"/b/v/x", 0700}, {"/b/v/x/applications", 0755}}, "a .. at the root stays there"},
      {0x8017, {{"HOME", "/b/v"}, {"XDG_DATA_DIRS", "/b/v/../w"}}, {{"/b", 0755}, {"/b/v", 0700}, {"/b/v/..", 0755}, {"/b/v/../w", 0755}, {"/b/v/../w/applications", 0755}}, "a dir that leaves the home again is not in it"},
      {0x8017, {{"HOME", "/"}, {"XDG_DATA_DIRS", "/x"}}, {{"/x", 0755}, {"/x/applications", 0755}}, "the root of the file system is no one's home"},
      {0x8017, {{"HOME", "home/u"}, {"XDG_DATA_DIRS", "/home/u/x"}}, {{"/home/u/x", 0755}, {"/home/u/x/applications", 0755}}, "a relative home is none"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    FixtureEnvironment env;
    // This puts /home and /home/u there whatever HOME the row sets. So a row with HOME=/home/new
    // expects /home/new but not /home, and the row for /home/user/share starts at /home/user.
    with_home(env, row.variables);
    // write adds the file without the folders on its way, so /home/u/.config is still missing and
    // the app data and start-up rows can expect it to be made. Rows with HOME=/home/new look for
    // the file below that home and do not find it, so there the public folder is the default,
    // /home/new/Public.
    env.write("/home/u/.config/user-dirs.dirs",
              "XDG_PUBLICSHARE_DIR=\"$HOME/.local/share/Public\"\n");
    EXPECT_EQ(locate_in(env, row.id).location, Location::path);
    // The keys are spelt as the fixture joins them, parent, one slash and name. Doubled slashes
    // therefore vanish, while . and .. would remain as names: /b/x/../v is a folder apart from
    // /b/v here, yet it must get the home's 0700 because it leads to the same place.
    EXPECT_EQ(env.modes, row.modes);
    // Closing a directory clears its entry in opened, so a count above zero means that a handle
    // was left open on some way through the walk.
    EXPECT_EQ(env.open_count(), 0u) << "every folder opened is closed";
  }
}

} // namespace
