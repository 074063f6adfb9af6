#include "shell/xdg/xdg_shell.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "shell/xdg/base_dirs.h"
#include "shell/xdg/bounded_path.h"
#include "shell/xdg/folder_check.h"
#include "shell/xdg/user_dirs.h"

namespace shell {

namespace {

// One folder's lookup: where its path is built, how it is checked, and
// the base dirs it is found from.
class Lookup {
public:
  Lookup(const Folder &folder, FolderCheck check, Environment &env, char *path)
      : folder_(folder), check_(check), env_(env), dirs_(env),
        path_(path, path_buffer_size) {}

  // The folder's path, built in the path buffer, and whether the check
  // lets it be given.
  Location locate() {
    switch (folder_.base) {
    case Base::none:
      return Location::no_path;
    case Base::user_dir:
      if (const std::optional<Location> set = user_dir_setting())
        return checked(*set);
      [[fallthrough]]; // to the default, below home
    case Base::home:
      if (dirs_.home() == nullptr)
        return Location::not_located;
      path_.assign(dirs_.home());
      break;
    case Base::config_home:
    case Base::data_home:
    case Base::cache_home:
      if (!dirs_.user_base(folder_.base, path_))
        return Location::not_located;
      break;
    case Base::system_data:
    case Base::system_config:
      return dirs_.system_folder(folder_.base, folder_.below,
                                 modes_of(folder_, dirs_.home()), check_,
                                 path_);
    }
    path_.append(folder_.below);
    return checked(path_.fits() ? Location::path : Location::path_unprintable);
  }

private:
  // What user-dirs.dirs sets for the folder, if it sets it; none leaves
  // the folder to its default below home. The file's name is made in the
  // folder's own path buffer, which the setting or the default then
  // overwrites: no second buffer of the longest path's size is needed.
  std::optional<Location> user_dir_setting() {
    // The name is opened, never printed, so any byte that a file name can
    // hold may be in it, a line feed too.
    BoundedPath file(path_.c_str(), path_.capacity(), PathUse::opened);
    if (!dirs_.user_base(Base::config_home, file))
      return std::nullopt;
    file.append("user-dirs.dirs");
    // A file that cannot be named or read may set the folder elsewhere
    // than its default, which is then no answer either; only a file that
    // is not there leaves the defaults.
    if (!file.fits())
      return Location::path_unprintable;
    const FileText read = env_.read_regular_file(file.c_str());
    switch (read.outcome) {
    case FileRead::absent:
      return std::nullopt;
    case FileRead::unreadable:
      return Location::path_unknown;
    case FileRead::limit:
      return Location::limit_reached;
    case FileRead::text:
      break;
    }
    switch (user_dir_from_text(complete_lines(read.text), folder_.key,
                               dirs_.home(), path_)) {
    case UserDir::found:
      return path_.fits() ? Location::path : Location::path_unprintable;
    case UserDir::too_long:
      return Location::path_unprintable;
    case UserDir::needs_home:
      return Location::not_located;
    case UserDir::not_set:
      break;
    }
    return std::nullopt;
  }

  // A path that fits is located only when the check lets it be.
  Location checked(Location location) {
    if (location == Location::path &&
        !folder_is_there_or_made(path_.c_str(), check_,
                                 modes_of(folder_, dirs_.home()), env_))
      return Location::not_located;
    return location;
  }

  const Folder &folder_;
  const FolderCheck check_;
  Environment &env_;
  BaseDirs dirs_;
  BoundedPath path_;
};

} // namespace

Location locate_xdg_folder(std::int32_t folder_id, Environment &env,
                           char *path) {
  path[0] = '\0';
  const Folder *folder =
      find_folder(static_cast<std::uint32_t>(folder_id) & 0xFFu);
  if (folder == nullptr)
    return Location::not_located;
  Lookup lookup(*folder, folder_check_of(folder_id), env, path);
  Location location = lookup.locate();
  // A lookup that met a limit anywhere is no answer, whatever it found.
  if (env.limit_met())
    location = Location::limit_reached;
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
  if (item_.location == Location::limit_reached)
    return out_of_memory;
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
