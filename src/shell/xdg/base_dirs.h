// The XDG base directories: the user's home, config, data and cache homes,
// each from its variable or below home, and the system's data and config
// dirs, searched in order for a folder. Each is worked out only when a
// folder needs it.
#ifndef SHELL_XDG_BASE_DIRS_H
#define SHELL_XDG_BASE_DIRS_H

#include <cstdint>

#include "shell/xdg/bounded_path.h"
#include "shell/xdg/environment.h"
#include "shell/xdg/folder_check.h"
#include "shell/xdg/xdg_folders.h"

namespace shell {

class BaseDirs {
public:
  explicit BaseDirs(Environment &env) : env_(env) {}

  // HOME when it is absolute, else the passwd entry's home when that is;
  // null without either.
  const char *home();

  // A user base (config_home, data_home or cache_home) into path: its
  // variable when that is absolute, else its fallback below home; false
  // with no home.
  bool user_base(Base base, BoundedPath &path);

  // Finds the folder below, such as applications, in the system data or
  // config dirs (base system_data or system_config), into path. The
  // variable (XDG_DATA_DIRS, say) lists the dirs to search, separated by
  // colons; its relative entries are skipped, and when it has no absolute
  // entry at all its fallback list is searched instead. The dirs are tried
  // in order, and the first that holds the folder gives it. An entry too
  // long to join with below is passed over. With DONT_VERIFY the first
  // entry is taken without looking; with CREATE, when no entry holds the
  // folder, it is made in the first entry with modes, and so are the
  // missing folders on its way. When no entry is short enough, the folder
  // is located but has no path to give.
  Location system_folder(Base base, const char *below, FolderModes modes,
                         FolderCheck check, BoundedPath &path);

private:
  Environment &env_;
  const char *home_ = nullptr;
  bool home_known_ = false;
};

} // namespace shell

#endif
