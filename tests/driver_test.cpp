#include "driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_shell.h"
#include "shell/output.h"
#include "shell/stream_output.h"

namespace {

using Calls = std::vector<std::string>;

struct Outcome {
  int status;
  std::string output;
};

// Runs the tool on a fully buffered file of the test's own and reads back
// what reached the file itself, so that output still held in the stream's
// buffer would be missing. The file is named by the process's id, not by
// tmpfile, which Wine's C runtime names without holding the name: two
// test programs at once can get the same file.
Outcome run(std::vector<const char *> args, ScriptedShell &shell) {
  args.insert(args.begin(), "SHGetSpecialFolderLocation");
  const std::string name = "driver_test." + std::to_string(getpid()) + ".out";
  std::FILE *out = std::fopen(name.c_str(), "w+b");
  if (out == nullptr) {
    ADD_FAILURE() << "cannot make " << name;
    return {-1, ""};
  }
  std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
  shell::StreamOutput output(out);
  Outcome result{
      run_tool(static_cast<int>(args.size()), args.data(), shell, output), ""};
  const int fd = fileno(out);
  lseek(fd, 0, SEEK_SET);
  char chunk[4096];
  for (long n; (n = read(fd, chunk, sizeof chunk)) > 0;)
    result.output.append(chunk, static_cast<std::size_t>(n));
  std::fclose(out);
  std::remove(name.c_str());
  return result;
}

// The calls of a lookup of folder id that the shell locates.
Calls located_calls(const std::string &id) {
  return {"SHGetMalloc", "SHGetSpecialFolderLocation(null, " + id + ")",
          "SHGetPathFromIDListA(the list, empty)", "Free(the list)", "Release"};
}

// The calls of a lookup of folder id that the shell cannot locate.
Calls unlocated_calls(const std::string &id) {
  return {"SHGetMalloc", "SHGetSpecialFolderLocation(null, " + id + ")",
          "Release"};
}

const Calls located = located_calls("26");

// The failure of a shell that knows no such folder.
constexpr shell::Status invalid_argument = -2147024809; // E_INVALIDARG

// The usage text as the golden file has it (tests/usage.txt.in).
std::string golden_usage() {
  std::string text;
  if (std::FILE *file = std::fopen(USAGE_FILE, "rb")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
      text.append(chunk, n);
    std::fclose(file);
  }
  return text;
}

TEST(Driver, UsageWithoutArgument) {
  ScriptedShell shell;
  const Outcome r = run({}, shell);
  EXPECT_EQ(r.status, 0);
  const std::string usage = golden_usage();
  ASSERT_FALSE(usage.empty()) << "no usage text in " << USAGE_FILE;
  EXPECT_EQ(r.output, usage);
  EXPECT_EQ(shell.calls, Calls{}) << "usage takes nothing from the shell";
}

TEST(Driver, RefusedArgumentsTakeNothing) {
  for (const char *argument :
       {"", "abc", "0x", "-", "-1", "-2147483648", " ", "- 5",
        "\xA0"
        "5"}) {
    SCOPED_TRACE(::testing::PrintToString(argument));
    ScriptedShell shell;
    const Outcome r = run({argument}, shell);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "Invalid ID given\n");
    EXPECT_EQ(shell.calls, Calls{});
  }
}

TEST(Driver, FailureTable) {
  struct Row {
    const char *why;
    bool malloc_fails;
    shell::Status location;
    const char *path;
    const char *argument;
    int status;
    const char *output;
    Calls calls;
  };
  // clang-format off
  const Row rows[] = {
      {"the allocator cannot be had", true, 0, "/p", "26", 1, "", {"SHGetMalloc"}},
      {"the shell cannot locate the folder", false, invalid_argument, "/p", "26", 0, "", unlocated_calls("26")},
      {"the shell ran out of a resource: a failed run, not a missing folder", false, shell::out_of_memory, "/p", "26", 1, "", unlocated_calls("26")},
      {"located, with no file-system path", false, 0, nullptr, "10", 0, "CSIDL_BITBUCKET\n\n", located_calls("10")},
      {"located, with a path", false, 0, "/home/u/.config", "26", 0, "CSIDL_APPDATA\n/home/u/.config\n", located_calls("26")},
      {"located, and not in the table", false, 0, "/home/u/Music", "13", 0, "\n/home/u/Music\n", located_calls("13")},
  };
  // clang-format on
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    ScriptedShell shell;
    shell.malloc_fails = row.malloc_fails;
    shell.location_status = row.location;
    shell.path = row.path;
    const Outcome r = run({row.argument}, shell);
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.output, row.output);
    EXPECT_EQ(shell.calls, row.calls);
  }
}

TEST(Driver, HandsTheShellTheIdAsParsed) {
  struct Row {
    const char *argument;
    const char *location_call;
    const char *name_line;
  };
  const Row rows[] = {
      {"0x1A", "SHGetSpecialFolderLocation(null, 26)", "CSIDL_APPDATA"},
      {"032", "SHGetSpecialFolderLocation(null, 26)", "CSIDL_APPDATA"},
      {"26abc", "SHGetSpecialFolderLocation(null, 26)", "CSIDL_APPDATA"},
      {"-0", "SHGetSpecialFolderLocation(null, 0)", "CSIDL_DESKTOP"},
      // A CSIDL flag goes to the shell as it is, and the table lacks it.
      {"0x801A", "SHGetSpecialFolderLocation(null, 32794)", ""},
      {"99999999999", "SHGetSpecialFolderLocation(null, 2147483647)", ""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.argument);
    ScriptedShell shell;
    shell.path = "/p";
    const Outcome r = run({row.argument}, shell);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, std::string(row.name_line) + "\n/p\n");
    ASSERT_EQ(shell.calls.size(), 5u);
    EXPECT_EQ(shell.calls[1], row.location_call);
  }
}

TEST(Driver, ClampedIdThatTheShellCannotLocate) {
  ScriptedShell shell;
  shell.location_status = invalid_argument;
  const Outcome r = run({"99999999999"}, shell);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "");
}

TEST(Driver, PathIsWrittenAsData) {
  ScriptedShell shell;
  shell.path = "C:\\100%\\%s%n%d%%";
  const Outcome r = run({"26"}, shell);
  EXPECT_EQ(r.output, "CSIDL_APPDATA\nC:\\100%\\%s%n%d%%\n");
}

TEST(Driver, PathThatFillsTheBuffer) {
  const std::string longest(shell::path_buffer_size - 1, 'p');
  ScriptedShell shell;
  shell.path = longest.c_str();
  const Outcome r = run({"26"}, shell);
  EXPECT_EQ(r.output, "CSIDL_APPDATA\n" + longest + "\n");
}

// A shell that fills the buffer and leaves no zero: the driver's own zero
// in the last byte ends the path there, and nothing past the buffer is
// read.
TEST(Driver, PathWithoutATerminatorEndsAtTheBuffer) {
  ScriptedShell shell;
  shell.unterminated = true;
  const Outcome r = run({"26"}, shell);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "CSIDL_APPDATA\n" +
                          std::string(shell::path_buffer_size - 1, 'p') + "\n");
}

TEST(Driver, OnlyTheFirstArgumentCounts) {
  ScriptedShell alone, with_extra;
  EXPECT_EQ(run({"26"}, alone).output, run({"26", "extra"}, with_extra).output);
  EXPECT_EQ(with_extra.calls, located);

  ScriptedShell refused;
  const Outcome r = run({"abc", "26"}, refused);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "Invalid ID given\n");
}

// Records the lines as the driver hands them over: a console writes each
// line on its own, so a line must hold no line feed, and everything must
// be handed over before the one flush at the end.
class RecordingOutput final : public shell::Output {
public:
  std::vector<std::string> lines;
  std::size_t lines_at_flush = 0;
  int flushes = 0;
  // What the flush says: false as when the output was closed or full.
  bool arrived = true;

  void write_line(std::string_view text) override { lines.emplace_back(text); }
  bool flush() override {
    ++flushes;
    lines_at_flush = lines.size();
    return arrived;
  }
};

// Runs the tool on args, the program's name put before them, into out.
int run_recorded(std::vector<const char *> args, RecordingOutput &out) {
  args.insert(args.begin(), "SHGetSpecialFolderLocation");
  ScriptedShell shell;
  return run_tool(static_cast<int>(args.size()), args.data(), shell, out);
}

TEST(Driver, HandsOverWholeLinesThenFlushesOnce) {
  struct Row {
    const char *why;
    std::vector<const char *> args;
    std::size_t lines;
  };
  const std::string usage = golden_usage();
  const auto usage_lines =
      static_cast<std::size_t>(std::count(usage.begin(), usage.end(), '\n'));
  ASSERT_GT(usage_lines, 0u) << "no usage text in " << USAGE_FILE;
  const Row rows[] = {
      {"usage", {}, usage_lines},
      {"a folder", {"26"}, 2},
      {"a refused argument", {"abc"}, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    RecordingOutput out;
    run_recorded(row.args, out);
    EXPECT_EQ(out.lines.size(), row.lines);
    for (const std::string &line : out.lines)
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(out.flushes, 1);
    EXPECT_EQ(out.lines_at_flush, out.lines.size());
  }
}

// Output that did not arrive whole fails the run on every path that
// writes, whatever the run would have given.
TEST(Driver, OutputThatDidNotArriveFailsTheRun) {
  struct Row {
    const char *why;
    std::vector<const char *> args;
    int status_when_arrived;
  };
  const Row rows[] = {
      {"usage", {}, 0},
      {"a folder", {"26"}, 0},
      {"a refused argument", {"abc"}, 1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.why);
    for (const bool arrived : {true, false}) {
      SCOPED_TRACE(arrived ? "arrived" : "did not arrive");
      RecordingOutput out;
      out.arrived = arrived;
      EXPECT_EQ(run_recorded(row.args, out),
                arrived ? row.status_when_arrived : 1);
    }
  }
}

} // namespace
