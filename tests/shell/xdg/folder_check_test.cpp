#include "shell/xdg/folder_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fixture_environment.h"

namespace {

using shell::FolderCheck;
using Entry = FixtureEnvironment::Entry;

constexpr shell::FolderModes private_modes{0700, 0700, nullptr};

TEST(FolderCheck, FromTheFlagBits) {
  struct Row {
    std::int32_t id;
    FolderCheck check;
  };
  const Row rows[] = {
      {5, FolderCheck::verify},
      {0x4005, FolderCheck::dont_verify},
      {0x8005, FolderCheck::create},
      {0xC005, FolderCheck::create}, // both: the folder is made
      {0x3F05, FolderCheck::verify}, // other high bits are no flag
      {0x7FFFFFFF, FolderCheck::create},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(shell::folder_check_of(row.id), row.check);
  }
}

// Each row starts from a file system that holds /home/u and what the row
// adds, and checks /home/u/a/b.
TEST(FolderCheck, FolderIsThere) {
  struct Row {
    std::vector<std::pair<std::string, Entry>> standing;
    FolderCheck check;
    bool there;
    std::vector<std::string> made;
    const char *why;
  };
  const std::string a = "/home/u/a";
  const std::string b = "/home/u/a/b";
  // clang-format off
  const Row rows[] = {
      {{}, FolderCheck::verify, false, {}, "missing"},
      {{{b, Entry::folder}}, FolderCheck::verify, true, {}, "a folder"},
      {{{b, Entry::read_only_folder}}, FolderCheck::verify, true, {}, "a read-only folder is still there"},
      {{}, FolderCheck::dont_verify, true, {}, "not checked, not made"},
      {{{b, Entry::file}}, FolderCheck::dont_verify, true, {}, "not checked, even over a file"},
      {{}, FolderCheck::create, true, {a, b}, "made from the top down"},
      {{{a, Entry::folder}}, FolderCheck::create, true, {b}, "only the missing part made"},
      {{{b, Entry::folder}}, FolderCheck::create, true, {}, "there already: nothing made"},
      {{{b, Entry::file}}, FolderCheck::verify, false, {}, "a file where the folder should be"},
      {{{b, Entry::file}}, FolderCheck::create, false, {}, "a file is never replaced"},
      {{{a, Entry::file}}, FolderCheck::create, false, {}, "a file in the way"},
      {{{b, Entry::dangling_link}}, FolderCheck::verify, false, {}, "a dangling symbolic link"},
      {{{b, Entry::dangling_link}}, FolderCheck::create, false, {}, "a dangling link's target is not made"},
      {{{a, Entry::dangling_link}}, FolderCheck::create, false, {}, "a dangling link in the way"},
      {{{"/home/u", Entry::read_only_folder}}, FolderCheck::create, false, {}, "no permission to make it"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    FixtureEnvironment env;
    env.put_folder("/home/u");
    for (const auto &[path, entry] : row.standing)
      env.put(path, entry);
    std::string path = b;
    EXPECT_EQ(
        shell::folder_is_there_or_made(&path[0], row.check, private_modes, env),
        row.there);
    EXPECT_EQ(env.made, row.made);
    EXPECT_EQ(path, b) << "the path is given back as it was";
  }
}

// Another folder takes the place of one just made before it is opened:
// that one is refused, and nothing is made in it or after it.
TEST(FolderCheck, AFolderSwappedInIsNotMadeInto) {
  FixtureEnvironment env;
  env.put_folder("/home/u");
  env.swapped.insert("/home/u/a");
  std::string path = "/home/u/a/b";
  EXPECT_FALSE(shell::folder_is_there_or_made(&path[0], FolderCheck::create,
                                              private_modes, env));
  EXPECT_TRUE(env.made.empty());
  EXPECT_FALSE(env.is_directory("/home/u/a/b"));
  EXPECT_EQ(env.open_count(), 0u) << "every folder opened is closed";
}

// A folder that another process makes between the first look and the
// walk is there: nothing is made, and the check passes.
TEST(FolderCheck, FolderMadeMeanwhileByAnother) {
  FixtureEnvironment env;
  env.put_folder("/home/u/a");
  env.appearing.insert("/home/u/a/b");
  std::string path = "/home/u/a/b";
  EXPECT_TRUE(shell::folder_is_there_or_made(&path[0], FolderCheck::create,
                                             private_modes, env));
  EXPECT_EQ(env.made, std::vector<std::string>{});
  EXPECT_EQ(env.open_count(), 0u);
}

// The folder itself takes the folder's mode, the folders on its way theirs.
TEST(FolderCheck, TheFolderAndTheFoldersOnItsWay) {
  FixtureEnvironment env;
  env.put_folder("/home/u");
  std::string path = "/home/u/a/b/c/";
  EXPECT_TRUE(shell::folder_is_there_or_made(&path[0], FolderCheck::create,
                                             {0755, 0700, nullptr}, env));
  const std::map<std::string, std::uint32_t> modes{
      {"/home/u/a", 0700}, {"/home/u/a/b", 0700}, {"/home/u/a/b/c", 0755}};
  EXPECT_EQ(env.modes, modes);
}

TEST(FolderCheck, TheRootAndAFolderBelowIt) {
  FixtureEnvironment env;
  std::string root = "/";
  EXPECT_TRUE(shell::folder_is_there_or_made(&root[0], FolderCheck::verify,
                                             private_modes, env));
  std::string top = "/top";
  EXPECT_TRUE(shell::folder_is_there_or_made(&top[0], FolderCheck::create,
                                             private_modes, env));
  EXPECT_EQ(env.made, std::vector<std::string>{"/top"});
}

} // namespace
