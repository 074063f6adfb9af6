#include "shell/stream_output.h"

namespace shell {

void StreamOutput::write_line(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() ||
      std::fputc('\n', stream_) == EOF)
    failed_ = true;
}

// A write held in the stream's buffer fails only when the buffer is sent.
bool StreamOutput::flush() { return std::fflush(stream_) == 0 && !failed_; }

} // namespace shell
