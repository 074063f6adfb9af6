#include "shell/xdg/xdg_shell.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "shell/xdg/bounded_path.h"
#include "shell/xdg/folder_check.h"
#include "shell/xdg/user_dirs.h"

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
  std::uint8_t id;
  Base base;
  // The path below the base; for a user dir, its default below home.
  const char *below;
  // The user dir's key in user-dirs.dirs.
  const char *key;
  // The mode that CSIDL_FLAG_CREATE makes it and its missing parents with.
  std::uint32_t mode;
};

constexpr std::uint32_t own = private_folder_mode;
// The folders that Windows shares among all users: the common start menu,
// programs and start-up, the common application data and templates, and
// the public folder.
constexpr std::uint32_t shared = shared_folder_mode;

bool is_system(Base base) {
  return base == Base::system_data || base == Base::system_config;
}

// The folder takes its own mode. So do the folders made on its way inside
// the system's data and config dirs, which all users share; the home and
// the folders below it stay private to the user, even on the way to the
// public folder.
FolderModes modes_of(const Folder &folder) {
  return {folder.mode, is_system(folder.base) ? folder.mode : own};
}

const Folder folders[] = {
    {0, Base::user_dir, "Desktop", "DESKTOP", own},
    {1, Base::none, "", "", own},
    {2, Base::data_home, "applications", "", own},
    {3, Base::none, "", "", own},
    {4, Base::none, "", "", own},
    {5, Base::user_dir, "Documents", "DOCUMENTS", own},
    {7, Base::config_home, "autostart", "", own},
    {8, Base::none, "", "", own},
    {10, Base::none, "", "", own},
    {11, Base::data_home, "applications", "", own},
    {13, Base::user_dir, "Music", "MUSIC", own},
    {14, Base::user_dir, "Videos", "VIDEOS", own},
    {16, Base::user_dir, "Desktop", "DESKTOP", own},
    {17, Base::none, "", "", own},
    {18, Base::none, "", "", own},
    {20, Base::data_home, "fonts", "", own},
    {21, Base::user_dir, "Templates", "TEMPLATES", own},
    {22, Base::system_data, "applications", "", shared},
    {23, Base::system_data, "applications", "", shared},
    {24, Base::system_config, "autostart", "", shared},
    {26, Base::config_home, "", "", own},
    {28, Base::data_home, "", "", own},
    {32, Base::cache_home, "", "", own},
    {35, Base::system_data, "", "", shared},
    {39, Base::user_dir, "Pictures", "PICTURES", own},
    {40, Base::home, "", "", own},
    {45, Base::system_data, "templates", "", shared},
    {46, Base::user_dir, "Public", "PUBLICSHARE", shared},
};

// The variable that sets a base, and the base without it: below home for
// the user's own bases, a list of absolute paths for the system's.
struct BaseVariable {
  Base base;
  const char *name;
  const char *fallback;
};

const BaseVariable base_variables[] = {
    {Base::config_home, "XDG_CONFIG_HOME", ".config"},
    {Base::data_home, "XDG_DATA_HOME", ".local/share"},
    {Base::cache_home, "XDG_CACHE_HOME", ".cache"},
    {Base::system_data, "XDG_DATA_DIRS", "/usr/local/share:/usr/share"},
    {Base::system_config, "XDG_CONFIG_DIRS", "/etc/xdg"},
};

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

bool is_absolute(const char *s) { return s != nullptr && s[0] == '/'; }

// Takes entries up to and including the next absolute entry of the
// colon-separated list, and gives that entry, or an empty one at the end.
std::string_view next_absolute_entry(std::string_view &entries) {
  while (!entries.empty()) {
    const std::size_t colon = entries.find(':');
    const std::string_view entry = entries.substr(0, colon);
    entries.remove_prefix(colon == std::string_view::npos ? entries.size()
                                                          : colon + 1);
    if (!entry.empty() && entry.front() == '/')
      return entry;
  }
  return {};
}

// The base locations, each worked out only when a folder needs it.
class BaseDirs {
public:
  explicit BaseDirs(const Environment &env) : env_(env) {}

  const Environment &env() const { return env_; }

  const char *home() {
    if (!home_known_) {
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
    if (home() == nullptr)
      return false;
    path.assign(home());
    path.append(variable.fallback);
    return true;
  }

  // Finds a system folder, such as applications below a data dir. The
  // variable (XDG_DATA_DIRS, say) lists the dirs to search, separated by
  // colons; its relative entries are skipped, and when it has no absolute
  // entry at all its fallback list is searched instead. The dirs are tried
  // in order, and the first that holds the folder gives it. An entry too
  // long to join with the folder's name is passed over. With DONT_VERIFY
  // the first entry is taken without looking; with CREATE, when no entry
  // holds the folder, it is made in the first entry. When no entry is
  // short enough, the folder is located but has no path to give.
  Location system_folder(const BaseVariable &variable, const Folder &folder,
                         FolderCheck check, BoundedPath &path) {
    const char *value = env_.variable(variable.name);
    std::string_view entries = value != nullptr ? value : "";
    std::string_view entry = next_absolute_entry(entries);
    if (entry.empty()) {
      entries = variable.fallback;
      entry = next_absolute_entry(entries);
    }
    std::string_view first_that_fits;
    for (; !entry.empty(); entry = next_absolute_entry(entries)) {
      path.assign(entry);
      path.append(folder.below);
      if (!path.fits())
        continue;
      if (first_that_fits.empty())
        first_that_fits = entry;
      if (check == FolderCheck::dont_verify || env_.is_directory(path.c_str()))
        return Location::path;
    }
    if (first_that_fits.empty())
      return Location::path_too_long;
    if (check != FolderCheck::create)
      return Location::not_located;
    path.assign(first_that_fits);
    path.append(folder.below);
    return folder_is_there_or_made(path.c_str(), check, modes_of(folder), env_)
               ? Location::path
               : Location::not_located;
  }

private:
  const Environment &env_;
  const char *home_ = nullptr;
  bool home_known_ = false;
};

// The user dir that user-dirs.dirs sets, if it sets one: true, with the
// outcome in location; false leaves the folder to its default below home.
// The file's name is made in the folder's own path buffer, which the
// setting or the default then overwrites: no second buffer of the longest
// path's size is needed.
bool user_dir_setting(const Folder &folder, BaseDirs &dirs, BoundedPath &path,
                      Location &location) {
  // The name is opened, never printed, so any byte that a file name can
  // hold may be in it, a line feed too.
  BoundedPath file(path.c_str(), path.capacity(), PathUse::opened);
  if (!dirs.user_base(variable_of(Base::config_home), file))
    return false;
  file.append("user-dirs.dirs");
  // A file that cannot be named or read may set the folder elsewhere than
  // its default, which is then no answer either.
  const std::optional<std::string_view> read =
      file.fits() ? dirs.env().read_regular_file(file.c_str()) : std::nullopt;
  if (!read) {
    location = file.fits() ? Location::path_unknown : Location::path_too_long;
    return true;
  }
  switch (user_dir_from_text(complete_lines(*read), folder.key, dirs.home(),
                             path)) {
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

// A path that fits is located only when the check lets it be.
Location checked(Location location, const Folder &folder, FolderCheck check,
                 BoundedPath &path, const Environment &env) {
  if (location == Location::path &&
      !folder_is_there_or_made(path.c_str(), check, modes_of(folder), env))
    return Location::not_located;
  return location;
}

// The folder's path, built in path, and whether the check lets it be
// given.
Location locate(const Folder &folder, BaseDirs &dirs, FolderCheck check,
                BoundedPath &path) {
  switch (folder.base) {
  case Base::none:
    return Location::no_path;
  case Base::user_dir:
    if (Location set = Location::not_located;
        user_dir_setting(folder, dirs, path, set))
      return checked(set, folder, check, path, dirs.env());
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
    return dirs.system_folder(variable_of(folder.base), folder, check, path);
  }
  path.append(folder.below);
  return checked(path.fits() ? Location::path : Location::path_too_long, folder,
                 check, path, dirs.env());
}

} // namespace

Location locate_xdg_folder(std::int32_t folder_id, const Environment &env,
                           char *path) {
  path[0] = '\0';
  const Folder *folder =
      find_folder(static_cast<std::uint32_t>(folder_id) & 0xFFu);
  if (folder == nullptr)
    return Location::not_located;
  const FolderCheck check = folder_check_of(folder_id);
  BaseDirs dirs(env);
  BoundedPath built(path, path_buffer_size);
  const Location location = locate(*folder, dirs, check, built);
  if (location != Location::path)
    path[0] = '\0';
  return location;
}

Status XdgShell::get_malloc(Allocator **allocator) {
  *allocator = this;
  return 0;
}

Status XdgShell::get_special_folder_location(Window *, std::int32_t folder_id,
                                             ItemIdList **list) {
  item_.location = locate_xdg_folder(folder_id, env_, item_.path);
  if (item_.location == Location::not_located)
    return -1;
  *list = &item_;
  return 0;
}

void XdgShell::get_path_from_id_list(const ItemIdList *list, char *path) {
  if (list->location == Location::path)
    std::memcpy(path, list->path, std::strlen(list->path) + 1);
}

void XdgShell::free(ItemIdList *) {}

void XdgShell::release() {}

} // namespace shell
