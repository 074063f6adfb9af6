// The static program's entry, ahead of the C library's own start.
//
// A fully static glibc sets itself up before main with allocations that it
// cannot report failing: under a tight address-space limit (ulimit -v) its
// start-up dereferences what it failed to get, and the run dies of SIGSEGV
// instead of failing as any other limit met does. So the entry first has
// the kernel end the run with status 1 on SIGSEGV, by system calls alone,
// as nothing of the C library is ready, and then goes on to its start; a
// constructor gives SIGSEGV back its default as soon as the C library is
// up, so that a fault of the program's own is still a crash.
#include <signal.h>

namespace {

[[gnu::constructor(101)]] void end_of_start_up() { signal(SIGSEGV, SIG_DFL); }

} // namespace

// The kernel's struct sigaction on both targets: handler, flags, restorer
// and the mask, 8 bytes each. SA_RESTORER, which x86-64 needs, names the
// handler itself, as the handler never returns.
#if defined(__x86_64__)
asm(R"(
  .text
  .globl tool_static_start
  .type tool_static_start, @function
tool_static_start:
  mov %rdx, %r12
  sub $32, %rsp
  lea tool_start_up_fault(%rip), %rax
  mov %rax, 0(%rsp)
  movq $0x04000000, 8(%rsp)
  mov %rax, 16(%rsp)
  movq $0, 24(%rsp)
  mov $13, %eax
  mov $11, %edi
  mov %rsp, %rsi
  xor %edx, %edx
  mov $8, %r10d
  syscall
  add $32, %rsp
  mov %r12, %rdx
  jmp _start
  .size tool_static_start, . - tool_static_start

  .type tool_start_up_fault, @function
tool_start_up_fault:
  endbr64
  mov $231, %eax
  mov $1, %edi
  syscall
  hlt
  .size tool_start_up_fault, . - tool_start_up_fault
)");
#elif defined(__aarch64__)
asm(R"(
  .text
  .globl tool_static_start
  .type tool_static_start, %function
tool_static_start:
  mov x19, x0
  sub sp, sp, #32
  adr x1, tool_start_up_fault
  str x1, [sp]
  mov x2, #0x04000000
  str x2, [sp, #8]
  str x1, [sp, #16]
  str xzr, [sp, #24]
  mov x0, #11
  mov x1, sp
  mov x2, #0
  mov x3, #8
  mov x8, #134
  svc #0
  add sp, sp, #32
  mov x0, x19
  b _start
  .size tool_static_start, . - tool_static_start

  .type tool_start_up_fault, %function
tool_start_up_fault:
  mov x0, #1
  mov x8, #94
  svc #0
  b tool_start_up_fault
  .size tool_start_up_fault, . - tool_start_up_fault
)");
#else
#error "the static program's entry is written for x86-64 and aarch64"
#endif
