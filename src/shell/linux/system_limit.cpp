#include "shell/linux/system_limit.h"

#include <cerrno>

namespace shell {

namespace {

// Constant-initialized: no code runs for it at start-up.
bool met = false;

} // namespace

bool is_limit(int error) noexcept {
  return error == EMFILE || error == ENFILE || error == ENOMEM;
}

bool note_failure(int error) noexcept {
  const bool limit = is_limit(error);
  met = met || limit;
  return limit;
}

bool limit_met() noexcept { return met; }

} // namespace shell
