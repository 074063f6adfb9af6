#include "shell/xdg/base_dirs.h"

#include <string_view>

namespace shell {

namespace {

// The variable that sets a base, and the base without it: below home for
// the user's own bases, a list of absolute paths for the system's.
struct BaseVariable {
  Base base;
  const char *name;
  const char *fallback;
};

// clang-format off
const BaseVariable base_variables[] = {
    {Base::config_home,   "XDG_CONFIG_HOME", ".config"},
    {Base::data_home,     "XDG_DATA_HOME",   ".local/share"},
    {Base::cache_home,    "XDG_CACHE_HOME",  ".cache"},
    {Base::system_data,   "XDG_DATA_DIRS",   "/usr/local/share:/usr/share"},
    {Base::system_config, "XDG_CONFIG_DIRS", "/etc/xdg"},
};
// clang-format on

const BaseVariable &variable_of(Base base) {
  for (const BaseVariable &variable : base_variables) {
    if (variable.base == base)
      return variable;
  }
  return base_variables[0]; // not reached: every base with a variable is listed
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

} // namespace

const char *BaseDirs::home() {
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

bool BaseDirs::user_base(Base base, BoundedPath &path) {
  const BaseVariable &variable = variable_of(base);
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

Location BaseDirs::system_folder(Base base, const char *below,
                                 FolderModes modes, FolderCheck check,
                                 BoundedPath &path) {
  const BaseVariable &variable = variable_of(base);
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
    path.append(below);
    if (!path.fits())
      continue;
    if (first_that_fits.empty())
      first_that_fits = entry;
    if (check == FolderCheck::dont_verify || env_.is_directory(path.c_str()))
      return Location::path;
  }
  if (first_that_fits.empty())
    return Location::path_unprintable;
  if (check != FolderCheck::create)
    return Location::not_located;
  path.assign(first_that_fits);
  path.append(below);
  return folder_is_there_or_made(path.c_str(), check, modes, env_)
             ? Location::path
             : Location::not_located;
}

} // namespace shell
