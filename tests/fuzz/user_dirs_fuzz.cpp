// Feeds arbitrary bytes to the user-dirs.dirs reader as the file's text. The
// sanitizers catch a read or write out of bounds and a leak; the target
// checks that every key yields an absolute path or nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "shell/shell.h"
#include "shell/xdg/user_dirs.h"

namespace {

const char *const keys[] = {"DESKTOP", "DOCUMENTS", "MUSIC",      "PICTURES",
                            "VIDEOS",  "TEMPLATES", "PUBLICSHARE"};

void check(std::string_view text, const char *key, const char *home) {
  char buffer[shell::path_buffer_size];
  std::memset(buffer, 'x', sizeof buffer);
  shell::BoundedPath path(buffer, sizeof buffer);
  const shell::UserDir result =
      shell::user_dir_from_text(text, key, home, path);
  if (result != shell::UserDir::found || !path.fits())
    return;
  const std::size_t length = strnlen(buffer, sizeof buffer);
  if (length == sizeof buffer || length != path.view().size())
    std::abort(); // not terminated where the path ends
  if (buffer[0] != '/')
    std::abort(); // not absolute
  if (length > 1 && buffer[length - 1] == '/')
    std::abort(); // a trailing slash left
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  for (const char *key : keys) {
    check(text, key, "/home/user");
    check(text, key, "/");
    check(text, key, nullptr);
  }
  return 0;
}
