// The process set-up that the platform needs before the tool writes
// anything: not a shell operation, but the start of the program. No
// platform type shows here.
#ifndef SHELL_PROCESS_H
#define SHELL_PROCESS_H

namespace shell {

void prepare_process();

} // namespace shell

#endif
