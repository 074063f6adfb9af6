#include "output.h"

namespace shell {

// The stream's error indicator stays set from the first failed write on,
// so one look at the flush tells of every line.
void StreamOutput::write_line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream_);
  std::fputc('\n', stream_);
}

bool StreamOutput::flush() {
  const bool flushed = std::fflush(stream_) == 0;
  return flushed && !std::ferror(stream_);
}

} // namespace shell
