// The user-dirs.dirs file that desktops write and shell scripts source:
// lines such as XDG_DOCUMENTS_DIR="$HOME/Documents".
#ifndef SHELL_USER_DIRS_H
#define SHELL_USER_DIRS_H

#include <cstddef>
#include <string_view>

#include "bounded_path.h"

namespace shell {

// The most of the file that is read. A line that the bound cuts short is
// left out, as if the file ended before it.
inline constexpr std::size_t user_dirs_read_limit = 64 * 1024;

enum class UserDir {
  not_set,    // no valid line for the key
  needs_home, // the last valid line is under $HOME, and there is no home
  found,      // path holds the folder, unless it did not fit
  too_long,   // the value alone is longer than the longest path
};

// Finds the last valid XDG_<key>_DIR line of text and resolves it into path.
// home may be null when there is none.
UserDir user_dir_from_text(std::string_view text, std::string_view key,
                           const char *home, BoundedPath &path);

// Reads at most user_dirs_read_limit bytes of the file at path into buffer,
// which has room for user_dirs_read_limit + 1 bytes, and gives the text of
// its complete lines. Gives an empty text when the file is missing,
// unreadable or not a regular file; only a regular file is opened, so a
// FIFO or a device named there is neither opened nor waited on.
std::string_view read_user_dirs_file(const char *path, char *buffer);

} // namespace shell

#endif
