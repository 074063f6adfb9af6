// The program's start on a POSIX system: the signals that a failed write
// would otherwise end the run by.
#include <signal.h>

#include "shell/process.h"

namespace shell {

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
