// The shell's operations on the freedesktop rules, through the boundary
// that the driver calls.
#include "shell/xdg/xdg_shell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"

namespace {

using shell::Location;

TEST(XdgShell, OperationsThroughTheBoundary) {
  FixtureEnvironment env;
  env.variables["HOME"] = "/home/u";
  env.put_folder("/home/u/Documents");
  shell::ItemIdList item;
  shell::XdgShell xdg(env, item);
  shell::Shell &sh = xdg;

  // Fetched first because every list handed out below is given back through this allocator, which
  // is released only after the last free.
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

  // Music would be /home/u/Music, which was never put in the environment, so the call fails and
  // leaves no list to free.
  EXPECT_TRUE(shell::failed(sh.get_special_folder_location(nullptr, 13, &list)))
      << "a folder that is not there is not located";

  ASSERT_FALSE(
      shell::failed(sh.get_special_folder_location(nullptr, 10, &list)));
  // The buffer still holds /home/u/Documents from the first lookup; without this reset the check
  // for an empty path would fail even if nothing was written.
  path[0] = '\0';
  sh.get_path_from_id_list(list, path);
  EXPECT_STREQ(path, "") << "a virtual folder writes no path";
  allocator->free(list);

  EXPECT_TRUE(
      shell::failed(sh.get_special_folder_location(nullptr, 99, &list)));

  // The slash makes this home path_buffer_size + 1 characters before its terminator. Folder 40 is
  // the home itself, and locating it still succeeds.
  env.variables["HOME"] = "/" + std::string(shell::path_buffer_size, 'h');
  ASSERT_FALSE(
      shell::failed(sh.get_special_folder_location(nullptr, 40, &list)));
  sh.get_path_from_id_list(list, path);
  EXPECT_STREQ(path, "") << "a path that does not fit is not written";
  allocator->free(list);
  allocator->release();
}

} // namespace
