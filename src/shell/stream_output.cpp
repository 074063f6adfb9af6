#include "output.h"

namespace shell {

void StreamOutput::write_line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream_);
  std::fputc('\n', stream_);
}

void StreamOutput::flush() { std::fflush(stream_); }

} // namespace shell
