// The stack protector's guard and its failure, in place of libssp's. libssp
// seeds the guard through CryptAcquireContext, which loads a cryptographic
// provider and its DLLs into every run; RtlGenRandom gives the same random
// bytes from ADVAPI32, which the shell has loaded anyway.
#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

#include <cstdint>

extern "C" {

// Read by the check that every protected function makes on return.
std::uintptr_t __stack_chk_guard;

// A protected function found its frame overwritten: the process ends at
// once, with the status Windows gives a stack buffer overrun, and writes
// nothing: whatever the stack now holds cannot be trusted.
[[noreturn]] void __stack_chk_fail() {
  TerminateProcess(GetCurrentProcess(),
                   0xC0000409); // STATUS_STACK_BUFFER_OVERRUN
  __builtin_trap();
}

} // extern "C"

namespace {

// Runs before main, as libssp's set-up does, so that no protected frame is
// open while the guard changes.
__attribute__((constructor, no_stack_protector)) void seed_stack_guard() {
  if (!RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard) ||
      __stack_chk_guard == 0) {
    // The terminator guard: its NUL, line feed and 0xFF bytes stop the
    // string functions that most overruns go through.
    __stack_chk_guard = 0xFF0A0000u;
  }
}

} // namespace
