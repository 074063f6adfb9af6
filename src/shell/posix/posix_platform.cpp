// The freedesktop shell on the process's own environment and file system.
#include <limits.h>
#include <signal.h>

#include "shell/posix/process_environment.h"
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

void prepare_process() {
  // A reader that has gone makes the writes fail (EPIPE) instead of ending
  // the run by a signal: the run then ends as any failed write ends it,
  // with status 1 and nothing on standard error.
  signal(SIGPIPE, SIG_IGN);
  // Likewise a write beyond the file-size limit (ulimit -f) fails with
  // EFBIG instead of killing the run, which would leave a cut line behind
  // and, by default, a core file.
  signal(SIGXFSZ, SIG_IGN);
}

} // namespace shell
