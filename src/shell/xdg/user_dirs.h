// The user-dirs.dirs file that desktops write and shell scripts source:
// lines such as XDG_DOCUMENTS_DIR="$HOME/Documents".
#ifndef SHELL_XDG_USER_DIRS_H
#define SHELL_XDG_USER_DIRS_H

#include <cstddef>
#include <string_view>

#include "shell/xdg/bounded_path.h"
#include "shell/xdg/environment.h"

namespace shell {

// The most of the file that counts. A line that the bound cuts short is
// left out, as if the file ended before it.
inline constexpr std::size_t user_dirs_read_limit = file_read_limit;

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

// The complete lines of a read of the file (Environment::read_regular_file):
// all of it when it is no longer than user_dirs_read_limit, else the lines
// that end within the limit.
std::string_view complete_lines(std::string_view read);

} // namespace shell

#endif
