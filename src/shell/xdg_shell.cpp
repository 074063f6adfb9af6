/*
 * Turns a numeric folder ID into a path built in the caller's buffer, and serves that through the
 * shell interface. The ID's low byte picks a table row, whose base decides where the path starts:
 * home, an environment variable with a fallback, or a setting in user-dirs.dirs. The row's tail is
 * then appended, except to a path that user-dirs.dirs set. The shell object keeps the outcome and
 * path in one shared item, so a path must be copied out before the next lookup overwrites it.
 */
#include "xdg_shell.h"

#include <cstring>
#include <string_view>

#include "bounded_path.h"
#include "user_dirs.h"

namespace shell {

namespace {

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
  // Eight bits are enough, since IDs are masked with 0xFF before they are compared.
  std::uint8_t id;
  Base base;
  // The path below the base; for a user dir, its default below home.
  const char *below;
  // The user dir's key in user-dirs.dirs.
  const char *key;
};

// IDs may share a location, as 0 and 16 do. A row with Base::none is a known folder without a
// path, whereas an ID with no row is not located at all.
const Folder folders[] = {
    {0, Base::user_dir, "Desktop", "DESKTOP"},
    {1, Base::none, "", ""},
    {2, Base::data_home, "applications", ""},
    {3, Base::none, "", ""},
    {4, Base::none, "", ""},
    {5, Base::user_dir, "Documents", "DOCUMENTS"},
    {7, Base::config_home, "autostart", ""},
    {8, Base::none, "", ""},
    {10, Base::none, "", ""},
    {11, Base::data_home, "applications", ""},
    {13, Base::user_dir, "Music", "MUSIC"},
    {14, Base::user_dir, "Videos", "VIDEOS"},
    {16, Base::user_dir, "Desktop", "DESKTOP"},
    {17, Base::none, "", ""},
    {18, Base::none, "", ""},
    {20, Base::data_home, "fonts", ""},
    {21, Base::user_dir, "Templates", "TEMPLATES"},
    {22, Base::system_data, "applications", ""},
    {23, Base::system_data, "applications", ""},
    {24, Base::system_config, "autostart", ""},
    {26, Base::config_home, "", ""},
    {28, Base::data_home, "", ""},
    {32, Base::cache_home, "", ""},
    {35, Base::system_data, "", ""},
    {39, Base::user_dir, "Pictures", "PICTURES"},
    {40, Base::home, "", ""},
    {45, Base::system_data, "templates", ""},
    {46, Base::user_dir, "Public", "PUBLICSHARE"},
};

// The variable that sets a base, and the base without it: below home for
// the user's own bases, an absolute path for the system's.
struct BaseVariable {
  Base base;
  const char *name;
  const char *fallback;
};

const BaseVariable base_variables[] = {
    {Base::config_home, "XDG_CONFIG_HOME", ".config"},
    {Base::data_home, "XDG_DATA_HOME", ".local/share"},
    {Base::cache_home, "XDG_CACHE_HOME", ".cache"},
    {Base::system_data, "XDG_DATA_DIRS", "/usr/local/share"},
    {Base::system_config, "XDG_CONFIG_DIRS", "/etc/xdg"},
};

// Call it only for a base that has a row above; none, home and user_dir have none.
const BaseVariable &variable_of(Base base) {
  for (const BaseVariable &variable : base_variables) {
    if (variable.base == base)
      return variable;
  }
  return base_variables[0]; // not reached: every base with a variable is listed
}

const Folder *find_folder(unsigned id) {
  for (const Folder &folder : folders) {
    if (folder.id == id)
      return &folder;
  }
  return nullptr;
}

// Null and the empty string both count as not absolute, so an unset variable and an empty one lead
// to the same fallback.
bool is_absolute(const char *s) { return s != nullptr && s[0] == '/'; }

// The base locations, each worked out only when a folder needs it.
class BaseDirs {
public:
  explicit BaseDirs(const Environment &env) : env_(env) {}

  const char *home() {
    if (!home_known_) {
      // Set before the search, so that a missing home is remembered too and not looked up again.
      home_known_ = true;
      home_ = env_.variable("HOME");
      if (!is_absolute(home_))
        home_ = env_.passwd_home();
      if (!is_absolute(home_))
        home_ = nullptr;
    }
    return home_;
  }

  // The variable when it is absolute, else its fallback below home; false
  // with no home.
  bool user_base(const BaseVariable &variable, BoundedPath &path) {
    const char *value = env_.variable(variable.name);
    if (is_absolute(value)) {
      path.assign(value);
      return true;
    }
    // Home matters only here: an absolute variable gives a base even when there is no home.
    if (home() == nullptr)
      return false;
    path.assign(home());
    path.append(variable.fallback);
    return true;
  }

  // The first absolute entry of the colon-separated variable, else its
  // fallback.
  void system_base(const BaseVariable &variable, BoundedPath &path) {
    const char *value = env_.variable(variable.name);
    std::string_view entries = value != nullptr ? value : "";
    // With "rel::/opt/share:/usr/share", "rel" and the empty entry are skipped and "/opt/share" is
    // taken.
    while (!entries.empty()) {
      const std::size_t colon = entries.find(':');
      const std::string_view entry = entries.substr(0, colon);
      if (!entry.empty() && entry.front() == '/') {
        path.assign(entry);
        return;
      }
      // The last entry has no colon; npos + 1 would wrap to 0, remove nothing and loop forever.
      entries.remove_prefix(colon == std::string_view::npos ? entries.size()
                                                            : colon + 1);
    }
    path.assign(variable.fallback);
  }

private:
  const Environment &env_;
  const char *home_ = nullptr;
  bool home_known_ = false;
};

// The user dir that user-dirs.dirs sets, if it sets one: true, with the
// outcome in location; false leaves the folder to its default below home.
bool user_dir_setting(const Folder &folder, BaseDirs &dirs, BoundedPath &path,
                      Location &location) {
  char file_name[path_buffer_size];
  BoundedPath file(file_name, sizeof file_name);
  if (!dirs.user_base(variable_of(Base::config_home), file))
    return false;
  file.append("user-dirs.dirs");
  if (!file.fits())
    return false;
  char text[user_dirs_read_limit + 1];
  const std::string_view contents = read_user_dirs_file(file_name, text);
  // Home may be null here; that fails the lookup only when the outcome is needs_home.
  switch (user_dir_from_text(contents, folder.key, dirs.home(), path)) {
  case UserDir::found:
    location = path.fits() ? Location::path : Location::path_too_long;
    return true;
  case UserDir::too_long:
    location = Location::path_too_long;
    return true;
  case UserDir::needs_home:
    location = Location::not_located;
    return true;
  case UserDir::not_set:
    break;
  }
  return false;
}

Location locate(const Folder &folder, BaseDirs &dirs, BoundedPath &path) {
  switch (folder.base) {
  case Base::none:
    return Location::no_path;
  case Base::user_dir:
    // The initial value is never returned, because every true result sets the location first.
    if (Location set = Location::not_located;
        user_dir_setting(folder, dirs, path, set))
      return set;
    [[fallthrough]]; // to the default, below home
  case Base::home:
    if (dirs.home() == nullptr)
      return Location::not_located;
    path.assign(dirs.home());
    break;
  case Base::config_home:
  case Base::data_home:
  case Base::cache_home:
    if (!dirs.user_base(variable_of(folder.base), path))
      return Location::not_located;
    break;
  case Base::system_data:
  case Base::system_config:
    dirs.system_base(variable_of(folder.base), path);
    break;
  }
  // Only a default or a base directory gets here; a user dir that was set has already returned, so
  // its path gains no tail.
  path.append(folder.below);
  return path.fits() ? Location::path : Location::path_too_long;
}

} // namespace

Location locate_xdg_folder(std::int32_t folder_id, const Environment &env,
                           char *path) {
  path[0] = '\0';
  // The cast keeps the mask on unsigned bits: 0x801A gives 26, and -1 gives 255, which has no row.
  const Folder *folder =
      find_folder(static_cast<std::uint32_t>(folder_id) & 0xFFu);
  if (folder == nullptr)
    return Location::not_located;
  BaseDirs dirs(env);
  BoundedPath built(path, path_buffer_size);
  const Location location = locate(*folder, dirs, built);
  // A path that did not fit may have left text in the buffer, so it is emptied for every outcome
  // but a usable path.
  if (location != Location::path)
    path[0] = '\0';
  return location;
}

// The shell is its own allocator, so this cannot fail. The base is private, so the conversion
// works only inside the class.
Status XdgShell::get_malloc(Allocator **allocator) {
  *allocator = this;
  return 0;
}

// Only not_located is a failure, and it leaves *list untouched. A folder with no path, or one too
// long, still succeeds and hands out the item.
Status XdgShell::get_special_folder_location(Window *, std::int32_t folder_id,
                                             ItemIdList **list) {
  item_.location = locate_xdg_folder(folder_id, env_, item_.path);
  if (item_.location == Location::not_located)
    return -1;
  *list = &item_;
  return 0;
}

// Without a path the caller's buffer is left as it was, so the caller should empty it beforehand.
// Otherwise it needs room for the path and its terminating zero.
void XdgShell::get_path_from_id_list(const ItemIdList *list, char *path) {
  if (list->location == Location::path)
    std::memcpy(path, list->path, std::strlen(list->path) + 1);
}

// The list points at an item this object only refers to, so there is no memory to give back.
void XdgShell::free(ItemIdList *) {}

void XdgShell::release() {}

} // namespace shell
