// Standard output on a system whose C library writes paths as they are.
#include <cstdio>

#include "output.h"

namespace shell {

Output &standard_output() {
  // A buffer of the stream's own, set before the first write: else the C
  // library takes one from the heap then, which costs more than the rest
  // of what the tool does. The tool flushes once, when it is done.
  static char buffer[BUFSIZ];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  static StreamOutput output(stdout);
  return output;
}

} // namespace shell
