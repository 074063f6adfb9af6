// Which errors are a limit (system_limit.cpp), and that a limit, once met,
// stays met whatever fails after it. The kept state is the process's own,
// so each sequence runs in a child of its own, which starts with none.
#include "shell/linux/system_limit.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "in_child.h"

namespace {

struct ErrorRow {
  const char *why;
  int error;
  bool limit;
};

// clang-format off
const ErrorRow error_rows[] = {
    {"out of descriptors in the process", EMFILE, true},
    {"out of descriptors in the system", ENFILE, true},
    {"out of memory", ENOMEM, true},
    {"nothing there", ENOENT, false},
    {"no access", EACCES, false},
    {"not a folder", ENOTDIR, false},
    {"a buffer too small is the caller's to grow", ERANGE, false},
    {"a full disk is about what was asked, not the process", ENOSPC, false},
    {"interrupted", EINTR, false},
};
// clang-format on

TEST(SystemLimit, ClassesEachError) {
  for (const ErrorRow &row : error_rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(shell::is_limit(row.error), row.limit);
  }
}

TEST(SystemLimit, OrdinaryFailuresMeetNoLimit) {
  EXPECT_EQ(in_child([] {
              return !shell::limit_met() && !shell::note_failure(ENOENT) &&
                     !shell::note_failure(EACCES) && !shell::limit_met();
            }),
            0);
}

TEST(SystemLimit, ALimitStaysMetThroughLaterOrdinaryFailures) {
  for (const ErrorRow &row : error_rows) {
    if (!row.limit)
      continue;
    SCOPED_TRACE(row.why);
    EXPECT_EQ(in_child([&row] {
                return !shell::note_failure(ENOENT) &&
                       shell::note_failure(row.error) && shell::limit_met() &&
                       !shell::note_failure(EACCES) &&
                       !shell::note_failure(ENOENT) && shell::limit_met();
              }),
              0);
  }
}

} // namespace
