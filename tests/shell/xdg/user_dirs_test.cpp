/*
 * Runs texts of a user-dirs.dirs file through user_dir_from_text and compares the outcome and,
 * where a folder was found, its path. The tests go through documents, which asks for the DOCUMENTS
 * key and supplies the path buffer, so lines for other keys must leave the answer alone. Text and
 * home are plain arguments, so no environment or file system is set up. The tables cover lines
 * that count and lines that are skipped; the single tests cover an unknown home and values at or
 * past the buffer's end.
 */
#include "shell/xdg/user_dirs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell.h"

namespace {

using shell::UserDir;

struct Found {
  UserDir result;
  // A copy, because the buffer it is taken from ends with the call to documents.
  std::string path;
};

// A null home stands for a user whose home is not known.
Found documents(const std::string &text, const char *home = "/home/u") {
  char buffer[shell::path_buffer_size];
  // The size counts the closing zero, so the longest path that fits is one byte shorter than the
  // buffer.
  shell::BoundedPath path(buffer, sizeof buffer);
  const UserDir result =
      shell::user_dir_from_text(text, "DOCUMENTS", home, path);
  // The buffer starts uninitialised, so it is read after found alone.
  return {result, result == UserDir::found ? buffer : ""};
}

// For $HOME//a// the home /home/u is joined by one slash and the slashes behind are dropped, which
// gives /home/u/a, while a value of / alone keeps its slash.
TEST(UserDirsText, ValidLines) {
  struct Row {
    const char *text;
    const char *path;
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/u/Docs", "under home"},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/u", "home itself"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/u", "home and a slash"},
      {"XDG_DOCUMENTS_DIR=\"$HOME//a//\"\n", "/home/u/a", "one slash at the join, none behind"},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs", "an absolute path"},
      {"XDG_DOCUMENTS_DIR=\"/\"\n", "/", "the root"},
      {" \t XDG_DOCUMENTS_DIR \t= \t\"/srv\"\n", "/srv", "blanks before the name and around ="},
      {"XDG_DOCUMENTS_DIR=\"/srv\" # a comment\n", "/srv", "whatever follows the closing quote is ignored"},
      {"XDG_DOCUMENTS_DIR=\"/srv\"\r\n", "/srv", "a carriage return too"},
      {"XDG_DOCUMENTS_DIR=\"/srv\"", "/srv", "no line feed at the end"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\\$c\\`d\\\\e\"\n", "/home/u/a\"b$c`d\\e", "escaped quote, dollar, backquote, backslash"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\\x\\/b\"\n", "/home/u/a\\x\\/b", "a backslash before any other byte stays"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/caf\xC3\xA9 \t%s\"\n", "/home/u/caf\xC3\xA9 \t%s", "other bytes pass unchanged"},
      {"XDG_DOCUMENTS_DIR=\"/one\"\nXDG_DOCUMENTS_DIR=\"/two\"\n", "/two", "the last valid line wins"},
      {"XDG_DOCUMENTS_DIR=\"/one\"\nXDG_DOCUMENTS_DIR=\"$USER\"\n", "/one", "an invalid line does not win"},
      {"XDG_DESKTOP_DIR=\"/d\"\nXDG_DOCUMENTS_DIR=\"/x\"\nXDG_MUSIC_DIR=\"/m\"", "/x", "the other keys are left alone"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    // Printed with line feeds and quotes escaped, so that a failing row stays readable.
    SCOPED_TRACE(::testing::PrintToString(row.text));
    const Found found = documents(row.text);
    EXPECT_EQ(found.result, UserDir::found);
    EXPECT_EQ(found.path, row.path);
  }
}

TEST(UserDirsText, SkippedLines) {
  struct Row {
    // A std::string, because two texts hold a NUL byte and would end there as C strings. Their
    // lengths are counted by hand: 17 bytes of name, =, a quote, /x, NUL, y, a quote and a line
    // feed make 25, and the backslash makes 26. Change such a text and its count together.
    std::string text;
    const char *why;
  };
  // clang-format off
  const Row rows[] = {
      {"", "an empty file"},
      {"# XDG_DOCUMENTS_DIR=\"/x\"\n", "a comment"},
      {"  # XDG_DOCUMENTS_DIR=\"/x\"\n", "a comment after blanks"},
      {"XDG_DOCUMENTS_DIR=\"/x\n", "no closing quote"},
      {"XDG_DOCUMENTS_DIR=\"/x\\\"\n", "the only quote is escaped"},
      {"XDG_DOCUMENTS_DIR=/x\n", "no quotes"},
      {"XDG_DOCUMENTS_DIR=\"\"\n", "an empty value"},
      {"XDG_DOCUMENTS_DIR=\"Documents\"\n", "a relative path"},
      {"XDG_DOCUMENTS_DIR=\"\\$HOME/x\"\n", "an escaped $HOME is no home"},
      {"XDG_DOCUMENTS_DIR=\"$HOMEDIR/x\"\n", "another variable"},
      {"XDG_DOCUMENTS_DIR=\"$HOME.x\"\n", "$HOME and no slash"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/$USER\"\n", "a second variable"},
      {"XDG_DOCUMENTS_DIR=\"/x/`id`\"\n", "a command substitution"},
      {"XDG_DOCUMENTS_DIR=\"/x/$(id)\"\n", "a command substitution"},
      {"XDG_DOCUMENTS_DIR=\"${HOME}/x\"\n", "braces are not read"},
      {"XDG_DOCUMENTS_DIR\"/x\"\n", "no ="},
      {"XDG_DOCUMENTS_DIR==\"/x\"\n", "a second ="},
      {"xdg_documents_dir=\"/x\"\n", "names are upper case"},
      {"XDG_DOCUMENTS_DIRS=\"/x\"\n", "another name"},
      {"export XDG_DOCUMENTS_DIR=\"/x\"\n", "a word before the name"},
      {"XDG_DESKTOP_DIR=\"/x\"\n", "another key"},
      {std::string("XDG_DOCUMENTS_DIR=\"/x\0y\"\n", 25), "a NUL byte"},
      {std::string("XDG_DOCUMENTS_DIR=\"/x\\\0y\"\n", 26), "a backslash does not escape a NUL byte"},
      {"XDG_DOCUMENTS_DIR=\"/x\nXDG_DOCUMENTS_DIR\"\n", "a quote on the next line does not close the value"},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    SCOPED_TRACE(::testing::PrintToString(row.text));
    EXPECT_EQ(documents(row.text).result, UserDir::not_set);
  }
}

// Without a home, a well-formed $HOME line gives a result of its own, distinct from not_set; an
// absolute value needs no home and is found as usual.
TEST(UserDirsText, HomeLineWithoutHome) {
  EXPECT_EQ(documents("XDG_DOCUMENTS_DIR=\"$HOME/x\"\n", nullptr).result,
            UserDir::needs_home);
  const Found absolute = documents("XDG_DOCUMENTS_DIR=\"/x\"\n", nullptr);
  EXPECT_EQ(absolute.result, UserDir::found);
  EXPECT_EQ(absolute.path, "/x");
}

TEST(UserDirsText, ValueOfTheLongestPath) {
  // 4095 bytes and the zero fill the buffer; one byte more does not fit.
  const std::string longest =
      "/" + std::string(shell::path_buffer_size - 2, 'a');
  const Found fits = documents("XDG_DOCUMENTS_DIR=\"" + longest + "\"\n");
  EXPECT_EQ(fits.result, UserDir::found);
  // Compared inside EXPECT_TRUE, so that a failure does not print two strings of thousands of
  // bytes.
  EXPECT_TRUE(fits.path == longest);
  EXPECT_EQ(documents("XDG_DOCUMENTS_DIR=\"" + longest + "a\"\n").result,
            UserDir::too_long);
}

// Here the value alone overruns the buffer, once as an absolute path and once behind the home, so
// both ways of building the path must stop at its end.
TEST(UserDirsText, ValueLongerThanAnyPath) {
  const std::string long_value(shell::path_buffer_size, 'a');
  EXPECT_EQ(documents("XDG_DOCUMENTS_DIR=\"/" + long_value + "\"\n").result,
            UserDir::too_long);
  EXPECT_EQ(
      documents("XDG_DOCUMENTS_DIR=\"$HOME/" + long_value + "\"\n").result,
      UserDir::too_long);
}

} // namespace
