// Which folder each CSIDL number is under the freedesktop rules: the base
// it lies in, the path below that base, its key in user-dirs.dirs, and the
// mode that CSIDL_FLAG_CREATE makes it with.
#ifndef SHELL_XDG_XDG_FOLDERS_H
#define SHELL_XDG_XDG_FOLDERS_H

#include <cstdint>

#include "shell/xdg/folder_check.h"

namespace shell {

// What a lookup gives.
enum class Location {
  not_located,      // an unknown folder, or one that needs a home and has none
  no_path,          // a virtual folder: located, but not in the file system
  path,             // located, with a path
  path_unprintable, // located, but its path cannot be given as one line of
                    // the output: too long for the path buffer, or with a
                    // line feed
  path_unknown,     // located, but the file that sets its path cannot be read
  limit_reached,    // not looked up: a limit of the process or the system
};

enum class Base {
  none, // a virtual folder
  home,
  config_home,
  data_home,
  cache_home,
  system_data,
  system_config,
  user_dir,
};

struct Folder {
  std::uint8_t id;
  Base base;
  // The path below the base; for a user dir, its default below home.
  const char *below;
  // The user dir's key in user-dirs.dirs.
  const char *key;
  // The mode that CSIDL_FLAG_CREATE makes it with.
  std::uint32_t mode;
};

// The folder of number id, the low byte of a folder ID, or null when the
// rules know no such folder.
const Folder *find_folder(unsigned id);

// The modes that CSIDL_FLAG_CREATE makes the folder and the missing
// folders on its way with, for a user whose home is home (or null).
FolderModes modes_of(const Folder &folder, const char *home);

} // namespace shell

#endif
