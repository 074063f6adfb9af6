// The Windows test programs' main: GoogleTest runs in a thread of its own,
// and the process ends only once every other thread has ended.
//
// On Windows GoogleTest starts a thread that waits for a thread to end the
// first time that thread keeps something per thread (SCOPED_TRACE does).
// 32-bit Wine 8 now and then dies of a segmentation fault in its own
// signal handler when a process ends while such a thread waits, after
// every test has passed. Here the watcher waits for the tests' thread,
// which ends first; main waits for it and for every thread left, and the
// process then ends with main alone.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

struct Arguments {
  int argc;
  char **argv;
  int status;
};

DWORD WINAPI run_tests(LPVOID given) {
  auto *arguments = static_cast<Arguments *>(given);
  testing::InitGoogleTest(&arguments->argc, arguments->argv);
  arguments->status = RUN_ALL_TESTS();
  return 0;
}

// Waits for every thread of the process but the calling one to end; a
// thread that cannot be opened is taken as ended. False when the threads
// cannot be listed.
bool wait_for_the_other_threads() {
  for (;;) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
      return false;
    std::vector<HANDLE> others;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more;
         more = Thread32Next(snapshot, &entry)) {
      if (entry.th32OwnerProcessID != GetCurrentProcessId() ||
          entry.th32ThreadID == GetCurrentThreadId())
        continue;
      if (const HANDLE thread =
              OpenThread(SYNCHRONIZE, FALSE, entry.th32ThreadID))
        others.push_back(thread);
    }
    CloseHandle(snapshot);
    if (others.empty())
      return true;
    // One at a time: there may be more than WaitForMultipleObjects takes.
    for (const HANDLE thread : others) {
      WaitForSingleObject(thread, INFINITE);
      CloseHandle(thread);
    }
  }
}

} // namespace

int main(int argc, char **argv) {
  Arguments arguments{argc, argv, 1};
  const HANDLE tests =
      CreateThread(nullptr, 0, run_tests, &arguments, 0, nullptr);
  if (tests == nullptr) {
    std::fprintf(stderr, "no thread for the tests: error %lu\n",
                 GetLastError());
    return 1;
  }
  WaitForSingleObject(tests, INFINITE);
  CloseHandle(tests);
  if (!wait_for_the_other_threads()) {
    std::fprintf(stderr, "the threads cannot be listed: error %lu\n",
                 GetLastError());
    return 1;
  }
  return arguments.status;
}
