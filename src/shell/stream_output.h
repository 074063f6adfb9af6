// Lines on a C stream, each ended by a line feed, which a text-mode stream
// writes as CR LF: the Windows program's file or pipe, and what the tests
// read back on every platform.
#ifndef SHELL_STREAM_OUTPUT_H
#define SHELL_STREAM_OUTPUT_H

#include <cstdio>
#include <string_view>

#include "shell/output.h"

namespace shell {

class StreamOutput final : public Output {
public:
  explicit StreamOutput(std::FILE *stream) : stream_(stream) {}

  void write_line(std::string_view text) override;
  bool flush() override;

private:
  std::FILE *stream_;
  bool failed_ = false;
};

} // namespace shell

#endif
