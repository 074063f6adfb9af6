// Linked with the program's stack guard: "guard" prints the guard's value,
// which must differ from run to run; "smash" overruns a protected buffer,
// which must end the process with STATUS_STACK_BUFFER_OVERRUN.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

// The length comes from the command line, so that the compiler cannot see
// the overrun and drop the write.
__attribute__((noinline)) void overrun(std::size_t length) {
  char buffer[16];
  std::memset(buffer, 'x', length);
  // The buffer counts as used, so that the write stays.
  asm volatile("" : : "r"(buffer) : "memory");
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "guard") == 0) {
    std::printf("%llx\n", static_cast<unsigned long long>(__stack_chk_guard));
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "smash") == 0) {
    overrun(std::strtoul(argv[2], nullptr, 10));
    return 0;
  }
  return 2;
}
