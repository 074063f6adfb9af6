// The static program's entry (static_start.cpp) ends the run cleanly on
// SIGSEGV while the C library starts up, and gives SIGSEGV back its
// default before the program's own code runs, so that the program's own
// faults are still crashes. Built as the static program is: its entry,
// then the C library's start, then this.
#include <signal.h>

#include <cstdio>

namespace {

bool segv_handled_at_preinit = false;

bool segv_handled() {
  struct sigaction action {};
  return sigaction(SIGSEGV, nullptr, &action) == 0 &&
         action.sa_handler != SIG_DFL;
}

void note_preinit() { segv_handled_at_preinit = segv_handled(); }

} // namespace

// The functions of .preinit_array run once the C library is up and
// before any constructor.
[[gnu::used,
  gnu::section(".preinit_array")]] void (*const at_preinit)() = note_preinit;

int main() {
  if (!segv_handled_at_preinit) {
    std::puts("FAIL: SIGSEGV had no handler while the C library started");
    return 1;
  }
  if (segv_handled()) {
    std::puts("FAIL: SIGSEGV still has the start-up's handler in main");
    return 1;
  }
  std::puts("ok: SIGSEGV handled through the start-up, default in main");
  return 0;
}
