// Building a path in a fixed buffer: joins with exactly one '/', drops
// trailing slashes (a lone "/" stays), and never writes past the buffer.
// A path to be printed that holds a line feed counts as one that does not
// fit: the tool writes a path as one line, and a script reading that line
// would take the part before the line feed for the folder. A path that is
// only opened, never printed, may hold one.
#ifndef SHELL_XDG_BOUNDED_PATH_H
#define SHELL_XDG_BOUNDED_PATH_H

#include <cstddef>
#include <string_view>

namespace shell {

enum class PathUse {
  printed, // a line feed does not fit
  opened,  // any byte but NUL fits
};

class BoundedPath {
public:
  BoundedPath(char *buffer, std::size_t capacity,
              PathUse use = PathUse::printed);

  // Starts the path anew with base, trailing slashes dropped.
  void assign(std::string_view base);
  // Adds a component behind one '/'; its own leading and trailing slashes are
  // dropped, and an empty component adds nothing.
  void append(std::string_view component);

  // False once the path, with its terminating zero, did not fit, or a
  // printed one took in a line feed. The buffer and the view then hold the
  // empty string.
  bool fits() const { return fits_; }
  std::string_view view() const { return {buffer_, length_}; }
  // The zero-terminated path in the buffer, for the calls that take one.
  char *c_str() { return buffer_; }
  std::size_t capacity() const { return capacity_; }

private:
  void put(std::string_view bytes);

  char *buffer_;
  std::size_t capacity_;
  PathUse use_;
  std::size_t length_ = 0;
  bool fits_ = true;
};

} // namespace shell

#endif
