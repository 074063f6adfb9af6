// Where the tool's lines go. The program writes to the platform's standard
// output, which each platform writes in its own way; the tests write to a
// stream of their own. No platform type shows here.
#ifndef SHELL_OUTPUT_H
#define SHELL_OUTPUT_H

#include <string_view>

namespace shell {

class Output {
public:
  // Writes text, which holds no line feed, and ends the line. The bytes are
  // in the code page the shell gives paths in. A line may be held back
  // until the flush; a write that fails is told there.
  virtual void write_line(std::string_view text) = 0;
  // Sends on whatever is still held back. False when any line of the run,
  // or any part of one, did not reach its destination: a cut line reads as
  // another path, so a run whose output did not arrive whole has failed.
  virtual bool flush() = 0;

protected:
  ~Output() = default;
};

// The process's standard output, written as this platform wants it.
Output &standard_output();

} // namespace shell

#endif
