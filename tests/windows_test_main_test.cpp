// windows_test_main.cpp ends the process only once every other thread has
// ended: a thread that a test leaves running has finished its work by the
// time the static objects are destroyed, after main returns. If it has
// not, the process ends with a status that fails the run.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

volatile LONG finished = 0;

DWORD WINAPI finish_later(LPVOID) {
  Sleep(200);
  InterlockedExchange(&finished, 1);
  return 0;
}

struct CheckedAtExit {
  ~CheckedAtExit() {
    if (InterlockedCompareExchange(&finished, 0, 0) == 0) {
      std::fputs("FAIL: the process ended before the test's thread\n", stdout);
      std::fflush(stdout);
      ExitProcess(3);
    }
  }
} checked_at_exit;

TEST(WindowsTestMain, WaitsForTheThreadsThatATestLeaves) {
  SCOPED_TRACE("GoogleTest's own watcher thread starts here");
  const HANDLE thread =
      CreateThread(nullptr, 0, finish_later, nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  CloseHandle(thread);
}

} // namespace
