// The freedesktop shell on the process's own environment.
#include <limits.h>
#include <signal.h>

#include <cstdlib>

#include "passwd_home.h"
#include "xdg_shell.h"

namespace shell {

static_assert(path_buffer_size == PATH_MAX, "the path buffer is PATH_MAX");

namespace {

class ProcessEnvironment final : public Environment {
public:
  const char *variable(const char *name) const override {
    return std::getenv(name);
  }
  const char *passwd_home() const override { return passwd_home_of_user(); }
};

constexpr ProcessEnvironment process_environment;

} // namespace

Shell &platform_shell() {
  static XdgShell shell(process_environment);
  return shell;
}

void prepare_process() {
  // A reader that has gone makes the writes fail; it does not end the run,
  // whose exit status stays the lookup's.
  signal(SIGPIPE, SIG_IGN);
}

} // namespace shell
