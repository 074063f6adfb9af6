/*
 * Checks a path that is built by assign() and append() in a buffer of the caller's. Either the
 * whole path and its zero fit, or the buffer and the view are both empty and fits() is false.
 */
#include "shell/xdg/bounded_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoundedPath, JoinsWithOneSlash) {
  struct Row {
    const char *base;
    const char *component;
    const char *joined;
  };
  // Slashes are trimmed only at the join and at the end: /home/u/// and //Documents// give
  // /home/u/Documents, but /a//b keeps its inner pair. A base of slashes alone stays /.
  const Row rows[] = {
      {"/home/u", "Documents", "/home/u/Documents"},
      {"/", "Documents", "/Documents"},
      {"/home/u/", "Documents", "/home/u/Documents"},
      {"/home/u///", "//Documents//", "/home/u/Documents"},
      {"/home/u", "", "/home/u"},
      {"/home/u", "/", "/home/u"},
      {"/", "", "/"},
      {"///", "", "/"},
      {"/home/u", "a/b/", "/home/u/a/b"},
      {"/a//b", "c", "/a//b/c"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.base) + " + " + row.component);
    char buffer[64];
    shell::BoundedPath path(buffer, sizeof buffer);
    path.assign(row.base);
    path.append(row.component);
    EXPECT_TRUE(path.fits());
    EXPECT_EQ(path.view(), row.joined);
    EXPECT_STREQ(buffer, row.joined);
  }
}

TEST(BoundedPath, FitsOnlyWithItsTerminatingZero) {
  char buffer[8] = "garbage";
  shell::BoundedPath path(buffer, sizeof buffer);
  path.assign("/abc");
  path.append("de");
  EXPECT_TRUE(path.fits()) << "seven bytes and the zero fill the buffer";
  EXPECT_STREQ(buffer, "/abc/de");

  path.assign("/abc");
  path.append("def");
  EXPECT_FALSE(path.fits()) << "eight bytes leave no room for the zero";
  EXPECT_STREQ(buffer, "") << "never a cut path";
  EXPECT_EQ(path.view(), "") << "and its view is empty too";
  // One more byte would fit the emptied buffer, but x alone would be a wrong path, so the failure
  // must last.
  path.append("x");
  EXPECT_FALSE(path.fits()) << "a path that did not fit stays failed";
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(path.view(), "");
}

// The output gives a path as one line: a line feed anywhere in it would
// give the part before it as the folder.
TEST(BoundedPath, ALineFeedDoesNotFit) {
  struct Row {
    const char *base;
    const char *component;
    const char *why;
  };
  const Row rows[] = {
      {"/tmp/base\n/etc", "fonts", "in the base"},
      {"/home/u", "a\nb", "in a component"},
      {"/home/u", "\n", "a component that is a line feed alone"},
      {"/home/u\n", "", "at the end of the base"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    // Filled beforehand, so that an empty buffer shows that it was cleared.
    char buffer[64] = "garbage";
    shell::BoundedPath path(buffer, sizeof buffer);
    path.assign(row.base);
    path.append(row.component);
    EXPECT_FALSE(path.fits());
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(path.view(), "");
  }
}

TEST(BoundedPath, NeverWritesPastTheBuffer) {
  char buffer[12];
  std::fill(buffer, buffer + sizeof buffer, 'x');
  // The path is told of 8 of the 12 bytes; the last four keep their x if the 17-byte base stays
  // within bounds.
  shell::BoundedPath path(buffer, 8);
  path.assign("/a-long-base-path");
  EXPECT_FALSE(path.fits());
  EXPECT_EQ(std::string(buffer + 8, 4), "xxxx");
}

} // namespace
