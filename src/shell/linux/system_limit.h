// The one meaning of a failed system call's error: a limit of the process
// or the system (out of descriptors or memory), or something about what
// the call was asked. A limit is kept from the first call that met it on,
// whatever that call's caller then made of its outcome, so that a lookup
// that met one is a failed run, never an answer (Environment::limit_met).
#ifndef SHELL_LINUX_SYSTEM_LIMIT_H
#define SHELL_LINUX_SYSTEM_LIMIT_H

namespace shell {

// Whether error (an errno value) is a limit: EMFILE, ENFILE, ENOMEM.
bool is_limit(int error) noexcept;

// Tells that a call failed with error: a limit is kept. Gives is_limit.
bool note_failure(int error) noexcept;

// Whether a call so far failed with a limit.
bool limit_met() noexcept;

} // namespace shell

#endif
