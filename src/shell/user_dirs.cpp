#include "user_dirs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell.h"

namespace shell {

namespace {

struct Line {
  bool under_home;
  // The quoted value as written, escapes still in it, after "$HOME" when
  // under_home.
  std::string_view raw;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

void skip_blanks(std::string_view &s) {
  while (!s.empty() && is_blank(s.front()))
    s.remove_prefix(1);
}

// Every line of the file passes through here, so it compares the bytes
// alone, with none of substr's range checks.
bool take(std::string_view &s, std::string_view prefix) {
  if (s.size() < prefix.size() ||
      std::memcmp(s.data(), prefix.data(), prefix.size()) != 0)
    return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Characters that a backslash escapes inside double quotes.
bool is_escapable(char c) {
  return c == '$' || c == '`' || c == '"' || c == '\\';
}

// Splits off the quoted value at the start of s, up to its closing quote.
// Fails on a missing closing quote, on an unescaped '$' or '`' other than
// the leading "$HOME", and on a NUL byte, which no path can hold.
bool take_value(std::string_view s, Line &line) {
  if (!take(s, "\""))
    return false;
  line.under_home = false;
  if (take(s, "$HOME")) {
    if (!s.empty() && s.front() != '/' && s.front() != '"')
      return false;
    line.under_home = true;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      line.raw = s.substr(0, i);
      return line.under_home || (!line.raw.empty() && line.raw.front() == '/');
    }
    if (c == '$' || c == '`' || c == '\0')
      return false;
    if (c == '\\' && i + 1 < s.size() && is_escapable(s[i + 1]))
      ++i;
  }
  return false;
}

bool parse_line(std::string_view s, std::string_view key, Line &line) {
  skip_blanks(s);
  if (!take(s, "XDG_") || !take(s, key) || !take(s, "_DIR"))
    return false;
  skip_blanks(s);
  if (!take(s, "="))
    return false;
  skip_blanks(s);
  return take_value(s, line);
}

// Writes raw with its escapes undone into buffer; false when it does not fit.
bool unescape(std::string_view raw, char *buffer, std::size_t capacity) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size() && is_escapable(raw[i + 1]))
      ++i;
    if (n + 1 >= capacity)
      return false;
    buffer[n++] = raw[i];
  }
  buffer[n] = '\0';
  return true;
}

} // namespace

UserDir user_dir_from_text(std::string_view text, std::string_view key,
                           const char *home, BoundedPath &path) {
  Line last{};
  bool set = false;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    const std::string_view s = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    Line line;
    if (parse_line(s, key, line)) {
      last = line;
      set = true;
    }
  }
  if (!set)
    return UserDir::not_set;
  if (last.under_home && home == nullptr)
    return UserDir::needs_home;

  // A value longer than the longest path is too long, even if dropping its
  // trailing slashes would make it fit.
  char value[path_buffer_size];
  if (!unescape(last.raw, value, sizeof value))
    return UserDir::too_long;
  if (last.under_home) {
    path.assign(home);
    path.append(value);
  } else {
    path.assign(value);
  }
  return UserDir::found;
}

std::string_view read_user_dirs_file(const char *path, char *buffer) {
  // Opening some files does something: a tape rewinds, a terminal becomes
  // the controlling one, a FIFO counts a reader. So only a regular file is
  // opened, and what was opened is checked again, since the name may have
  // been given to something else in between.
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
    return {};
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return {};
  std::size_t length = 0;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // One byte past the limit tells whether the file goes on beyond it.
    while (length <= user_dirs_read_limit) {
      const ssize_t n =
          read(fd, buffer + length, user_dirs_read_limit + 1 - length);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        break;
      length += static_cast<std::size_t>(n);
    }
  }
  close(fd);
  std::string_view text(buffer, length);
  if (length > user_dirs_read_limit) {
    // The last line may be cut: keep only lines that end within the limit.
    const std::size_t eol = text.substr(0, user_dirs_read_limit).rfind('\n');
    text = text.substr(0, eol == std::string_view::npos ? 0 : eol + 1);
  }
  return text;
}

} // namespace shell
