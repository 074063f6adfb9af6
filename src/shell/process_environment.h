// The freedesktop shell's environment on the running system: the process's
// own variables, the user's passwd entry and the real file system.
#ifndef SHELL_PROCESS_ENVIRONMENT_H
#define SHELL_PROCESS_ENVIRONMENT_H

#include "environment.h"

namespace shell {

const Environment &process_environment();

} // namespace shell

#endif
