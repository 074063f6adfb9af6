// The freedesktop shell on the process's own environment and file system.
#include <limits.h>

#include "shell/linux/process_environment.h"
#include "shell/xdg/xdg_shell.h"

namespace shell {

static_assert(path_buffer_size == PATH_MAX, "the path buffer is PATH_MAX");

namespace {

ItemIdList item;

} // namespace

Shell &platform_shell() {
  static XdgShell shell(process_environment(), item);
  return shell;
}

} // namespace shell
