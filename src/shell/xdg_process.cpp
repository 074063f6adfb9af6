// The freedesktop shell on the process's own environment and file system.
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>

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
  bool is_directory(const char *path) const override {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
  }
  // mkdir never follows a symbolic link in the last component: a dangling
  // one fails with EEXIST, and its target is not made.
  bool make_directory(const char *path) const override {
    return mkdir(path, 0700) == 0;
  }
};

constexpr ProcessEnvironment process_environment;
ItemIdList item;

} // namespace

Shell &platform_shell() {
  static XdgShell shell(process_environment, item);
  return shell;
}

void prepare_process() {
  // A reader that has gone makes the writes fail; it does not end the run,
  // whose exit status stays the lookup's.
  signal(SIGPIPE, SIG_IGN);
}

} // namespace shell
