#include "shell/xdg/user_dirs.h"

#include <cstring>

#include "shell/shell.h"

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
  // trailing slashes would make it fit. Static, not on the stack, which a
  // lookup must not need much of.
  static char value[path_buffer_size];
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

std::string_view complete_lines(std::string_view read) {
  if (read.size() <= user_dirs_read_limit)
    return read;
  // The last line may be cut: keep only lines that end within the limit.
  const std::size_t eol = read.substr(0, user_dirs_read_limit).rfind('\n');
  return read.substr(0, eol == std::string_view::npos ? 0 : eol + 1);
}

} // namespace shell
