// Lookups through locate_xdg_folder in a fixture environment: the whole
// of a lookup, as the shell makes it, on a file system of the test's own.
#ifndef TESTS_SHELL_XDG_LOOKUP_FIXTURE_H
#define TESTS_SHELL_XDG_LOOKUP_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fixture_environment.h"
#include "shell/xdg/xdg_shell.h"

namespace shell {

// Names a location in a failure message.
inline std::ostream &operator<<(std::ostream &os, Location location) {
  switch (location) {
  case Location::not_located:
    return os << "not located";
  case Location::no_path:
    return os << "no path";
  case Location::path:
    return os << "path";
  case Location::path_unprintable:
    return os << "path unprintable";
  case Location::path_unknown:
    return os << "path unknown";
  case Location::limit_reached:
    return os << "limit reached";
  }
  return os;
}

} // namespace shell

struct Result {
  shell::Location location;
  std::string path;
};

// Looks folder id up in env, into a path buffer that starts full of
// garbage, so that a path not written shows.
inline Result locate_in(shell::Environment &env, std::int32_t id) {
  std::string buffer(shell::path_buffer_size, 'x');
  const shell::Location location =
      shell::locate_xdg_folder(id, env, &buffer[0]);
  return {location, buffer.c_str()};
}

// A row of a table of lookups, each in a fixture file system of its own
// that holds the home, /home/u, and what the row puts there: the folder
// ID, the variables beside HOME, what stands where, and what the lookup
// gives and makes.
struct LookupRow {
  std::int32_t id;
  std::map<std::string, std::string> variables;
  std::vector<std::pair<std::string, FixtureEnvironment::Entry>> standing;
  shell::Location location;
  const char *path;
  std::vector<std::string> made;
  const char *why;
};

// Sets env up with the user's home, /home/u, there, and the variables
// given: HOME among them, or else /home/u.
inline void with_home(FixtureEnvironment &env,
                      const std::map<std::string, std::string> &variables) {
  env.variables = variables;
  env.variables.emplace("HOME", "/home/u");
  env.put_folder("/home/u");
}

template <std::size_t N> void expect_lookups(const LookupRow (&rows)[N]) {
  for (const LookupRow &row : rows) {
    SCOPED_TRACE(row.why);
    FixtureEnvironment env;
    with_home(env, row.variables);
    for (const auto &[path, entry] : row.standing)
      env.put(path, entry);
    const Result r = locate_in(env, row.id);
    EXPECT_EQ(r.location, row.location);
    EXPECT_EQ(r.path, row.path);
    EXPECT_EQ(env.made, row.made);
  }
}

// A fixture environment with a home, /home/u, that holds no
// user-dirs.dirs.
class LookupTest : public ::testing::Test {
protected:
  Result locate(std::int32_t id) { return locate_in(env_, id); }

  // The folder is there, and is located at path.
  void expect_path(std::int32_t id, const std::string &path) {
    env_.put_folder(path);
    const Result r = locate(id);
    EXPECT_EQ(r.location, shell::Location::path) << "folder " << id;
    EXPECT_EQ(r.path, path) << "folder " << id;
  }

  // The folder is located as location, and no path is given.
  void expect_pathless(shell::Location location, std::int32_t id) {
    const Result r = locate(id);
    EXPECT_EQ(r.location, location) << "folder " << id;
    EXPECT_EQ(r.path, "") << "folder " << id;
  }

  // A path, with ~ for the home, or a virtual folder when null.
  void expect_folder(std::int32_t id, const char *path) {
    if (path == nullptr)
      expect_pathless(shell::Location::no_path, id);
    else if (path[0] == '~')
      expect_path(id, home_ + (path + 1));
    else
      expect_path(id, path);
  }

  // Writes a file below the home.
  void write_in_home(const std::string &relative, const std::string &text) {
    env_.write(home_ + "/" + relative, text);
  }

  void SetUp() override { env_.variables["HOME"] = home_; }

  const std::string home_ = "/home/u";
  FixtureEnvironment env_;
};

// A folder of the table: where it lies by default and with each XDG
// variable set (below home for ~, or a system path; null when virtual).
struct FolderRow {
  std::int32_t id;
  const char *by_default;
  const char *with_variables;
};

// The lookups of the whole shell, whose tests share one fixture.
class XdgShellTest : public LookupTest {
protected:
  // Every folder of the table as column gives it (xdg_folders_test.cpp).
  void expect_every_folder(const char *FolderRow::*column,
                           const std::string &first_entry,
                           const std::string &later_entry);
};

#endif
