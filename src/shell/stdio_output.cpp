// Standard output on a system whose C library writes paths as they are.
#include "output.h"

namespace shell {

Output &standard_output() {
  static StreamOutput output(stdout);
  return output;
}

} // namespace shell
