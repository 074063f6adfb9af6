// The reader of passwd text: one pass over the descriptor, a line at a
// time in a buffer of its own, so that it needs no allocation and can read
// in any process, a static one among them.
#include "shell/linux/passwd_text.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/linux/system_limit.h"

namespace shell {

namespace {

// Far beyond any passwd file that its users are listed in; a larger one is
// read no further.
constexpr std::size_t passwd_read_limit = 64UL * 1024 * 1024;

// The longest line that is read as an entry: far beyond a user's name,
// comment, home and shell. Static storage, as the file's text is, and
// one byte more than a line can fill, for the null that ends the home
// found in it.
constexpr std::size_t longest_line = 64 * 1024;
char line_buffer[longest_line + 1];

// The field at index (from 0) of a passwd line, its colons apart.
std::string_view field(std::string_view line, int index) {
  for (; index > 0; --index) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
      return {};
    line.remove_prefix(colon + 1);
  }
  return line.substr(0, line.find(':'));
}

// Whether text is the decimal number uid, as a passwd line writes it.
bool is_uid(std::string_view text, uid_t uid) {
  if (text.empty() || text.size() > 10)
    return false;
  unsigned long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return false;
    value = value * 10 + static_cast<unsigned long long>(c - '0');
  }
  return value == static_cast<unsigned long long>(uid);
}

} // namespace

bool passwd_entry_home(std::string_view line, uid_t uid,
                       std::string_view *home) noexcept {
  if (line.empty() || line[0] == '+' || line[0] == '-')
    return false;
  if (!is_uid(field(line, 2), uid))
    return false;
  *home = field(line, 5);
  return true;
}

const char *passwd_home_in(int fd, uid_t uid) noexcept {
  const char *home = nullptr;
  std::size_t held = 0;      // bytes of the line read so far
  bool passing_over = false; // in a line too long to be an entry
  std::size_t total = 0;
  while (home == nullptr && total < passwd_read_limit) {
    const ssize_t n = read(fd, line_buffer + held, longest_line - held);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      note_failure(errno);
      break;
    }
    const bool at_end = n == 0;
    total += static_cast<std::size_t>(n);
    held += static_cast<std::size_t>(n);
    std::string_view text(line_buffer, held);
    // Each whole line, and at the end the last one without its line feed.
    while (home == nullptr && !text.empty()) {
      const std::size_t eol = text.find('\n');
      if (eol == std::string_view::npos && !at_end)
        break;
      const std::string_view line = text.substr(0, eol);
      std::string_view found;
      // The home is ended where it stands in the buffer, as nothing more
      // is read into it.
      if (!passing_over && passwd_entry_home(line, uid, &found)) {
        if (found.empty()) {
          home = "";
        } else {
          char *const start = line_buffer + (found.data() - line_buffer);
          start[found.size()] = '\0';
          home = start;
        }
      }
      passing_over = false;
      text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    }
    if (at_end || home != nullptr)
      break;
    // What is left is the start of a line: kept, unless it fills the
    // buffer, when the line is too long to be an entry.
    if (text.size() == longest_line) {
      passing_over = true;
      held = 0;
    } else {
      std::memmove(line_buffer, text.data(), text.size());
      held = text.size();
    }
  }
  return home;
}

} // namespace shell
