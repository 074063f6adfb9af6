// The freedesktop shell's environment on the running system: the process's
// own variables, the user's passwd entry and the real file system.
#ifndef SHELL_LINUX_PROCESS_ENVIRONMENT_H
#define SHELL_LINUX_PROCESS_ENVIRONMENT_H

#include "shell/xdg/environment.h"

namespace shell {

Environment &process_environment();

} // namespace shell

#endif
