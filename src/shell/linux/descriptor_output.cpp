// Standard output on a system whose C library writes paths as they are:
// the lines go to file descriptor 1 with write(2), gathered in a buffer of
// static storage and sent at the flush, or sooner when they outgrow it.
// Not stdio: its set-up, with the buffer it allocates, costs a run more
// memory pages than the tool's whole lookup.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/output.h"
#include "shell/shell.h"

namespace shell {

namespace {

// The lines wait here until the flush: room for a whole lookup, its name
// and the longest path, or for the usage text. The buffer is a separate
// array, not a member of the object below: the object holds a pointer, so
// it is stored with the program's initialized data, while this array is
// stored in the zeroed part, whose pages are touched only where the lines
// fill them.
char held[path_buffer_size + 64];

class DescriptorOutput final : public Output {
public:
  void write_line(std::string_view text) override {
    put(text);
    put("\n");
  }
  bool flush() override {
    send({held_, length_});
    length_ = 0;
    return !failed_;
  }

private:
  void put(std::string_view bytes) {
    if (bytes.size() > sizeof held - length_) {
      flush();
      if (bytes.size() > sizeof held) {
        send(bytes);
        return;
      }
    }
    std::memcpy(held_ + length_, bytes.data(), bytes.size());
    length_ += bytes.size();
  }

  // Writes all of bytes, going on after a short write, or stops at the
  // first failure (a closed or full output, a reader that has gone), after
  // which nothing more is tried and the flush tells of it.
  void send(std::string_view bytes) {
    while (!failed_ && !bytes.empty()) {
      const ssize_t n = ::write(1, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0) {
        failed_ = true;
        return;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  char *const held_ = held;
  std::size_t length_ = 0;
  bool failed_ = false;
};

DescriptorOutput output;

} // namespace

Output &standard_output() { return output; }

} // namespace shell
