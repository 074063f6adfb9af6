// The Windows program's start: the console runtime splits the command line
// before main runs, and expands no wildcards in it; nothing is left to
// set up after that.
#include "shell/process.h"

extern "C" {
int _dowildcard = 0;
}

namespace shell {

void prepare_process() {}

} // namespace shell
