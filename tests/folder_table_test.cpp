/*
 * Checks the arrays folder_names and folder_ids, which are paired by index, and
 * folder_name_for_id, which leads from an id back to its name. The array tests require ascending
 * names and distinct ids; the lookup tests try ids with and without an entry.
 */
#include "folder_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FolderTable, WalksEveryEntryInNameOrder) {
  // Ends the test on a wrong count, since the lines below index by folder_count - 1.
  ASSERT_EQ(folder_count, 22u);
  EXPECT_STREQ(folder_names[0], "CSIDL_APPDATA");
  EXPECT_EQ(folder_ids[0], 26);
  EXPECT_STREQ(folder_names[folder_count - 1], "CSIDL_TEMPLATES");
  EXPECT_EQ(folder_ids[folder_count - 1], 21);
  for (std::size_t i = 1; i < folder_count; ++i) {
    SCOPED_TRACE(folder_names[i]);
    // The std::string makes this compare text, not addresses; being strict, it also rules out
    // equal names.
    EXPECT_LT(std::string(folder_names[i - 1]), folder_names[i]);
  }
}

TEST(FolderTable, NoIdTwice) {
  const std::set<std::int32_t> ids(folder_ids, folder_ids + folder_count);
  EXPECT_EQ(ids.size(), folder_count);
}

TEST(FolderTable, EveryEntryIsFoundByItsId) {
  for (std::size_t i = 0; i < folder_count; ++i) {
    SCOPED_TRACE(folder_names[i]);
    // Compares pointers: the lookup must return the table's own string.
    EXPECT_EQ(folder_name_for_id(folder_ids[i]), folder_names[i]);
  }
}

TEST(FolderTable, NamesLookedUpById) {
  struct Row {
    std::int32_t id;
    const char *name;
    const char *why;
  };
  // 26 | 0x8000 is 32794 and 26 + 256 is 282; both keep 26 in the low byte, so a masking lookup
  // would find CSIDL_APPDATA.
  const Row rows[] = {
      {0, "CSIDL_DESKTOP", "the zero ID is an entry"},
      {26, "CSIDL_APPDATA", "the first entry"},
      {21, "CSIDL_TEMPLATES", "the last entry"},
      {5, "CSIDL_PERSONAL", "an entry in the middle"},
      {1, "", "a gap in the numbering"},
      {6, "", "a gap in the numbering"},
      {12, "", "a gap in the numbering"},
      {13, "", "a gap in the numbering"},
      {14, "", "a gap in the numbering"},
      {15, "", "a gap in the numbering"},
      {28, "", "past the highest entry"},
      {2147483647, "", "the largest ID"},
      {-1, "", "a negative ID"},
      {26 | 0x8000, "", "a higher bit is not masked off"},
      {26 + 256, "", "the low byte alone does not match"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    SCOPED_TRACE(row.id);
    const char *name = folder_name_for_id(row.id);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, row.name);
  }
}

} // namespace
