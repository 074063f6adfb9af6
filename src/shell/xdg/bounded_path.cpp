/*
 * Assign and append trim slashes and pass the bytes to put, which keeps the buffer
 * zero-terminated; after one refusal, appends add nothing until assign starts anew.
 */
#include "shell/xdg/bounded_path.h"

#include <cstring>

namespace shell {

namespace {

std::string_view without_trailing_slashes(std::string_view s) {
  while (s.size() > 1 && s.back() == '/')
    s.remove_suffix(1);
  return s;
}

} // namespace

BoundedPath::BoundedPath(char *buffer, std::size_t capacity, PathUse use)
    : buffer_(buffer), capacity_(capacity), use_(use) {
  if (capacity_ > 0)
    buffer_[0] = '\0';
  else
    fits_ = false;
}

void BoundedPath::assign(std::string_view base) {
  length_ = 0;
  fits_ = capacity_ > 0;
  if (fits_)
    buffer_[0] = '\0';
  put(without_trailing_slashes(base));
}

void BoundedPath::append(std::string_view component) {
  while (!component.empty() && component.front() == '/')
    component.remove_prefix(1);
  component = without_trailing_slashes(component);
  if (component.empty())
    return;
  // The root already ends in its slash: "/" and "etc" give "/etc".
  if (view() != "/")
    put("/");
  put(component);
}

void BoundedPath::put(std::string_view bytes) {
  if (!fits_)
    return;
  // length_ stays below capacity_, so the subtraction cannot wrap, and >= keeps a byte for the
  // zero: with capacity 8 and "/home" held, two bytes fit, three do not.
  if (bytes.size() >= capacity_ - length_ ||
      (use_ == PathUse::printed &&
       bytes.find('\n') != std::string_view::npos)) {
    fits_ = false;
    length_ = 0;
    buffer_[0] = '\0';
    return;
  }
  std::memcpy(buffer_ + length_, bytes.data(), bytes.size());
  length_ += bytes.size();
  buffer_[length_] = '\0';
}

} // namespace shell
