#include "shell/xdg/xdg_folders.h"

namespace shell {

namespace {

constexpr std::uint32_t own = private_folder_mode;
// The folders that Windows shares among all users: the common start menu,
// programs and start-up, the common application data and templates, and
// the public folder.
constexpr std::uint32_t shared = shared_folder_mode;

// clang-format off
const Folder folders[] = {
    {0,  Base::user_dir,      "Desktop",      "DESKTOP",     own},    // CSIDL_DESKTOP
    {1,  Base::none,          "",             "",            own},    // CSIDL_INTERNET
    {2,  Base::data_home,     "applications", "",            own},    // CSIDL_PROGRAMS
    {3,  Base::none,          "",             "",            own},    // CSIDL_CONTROLS
    {4,  Base::none,          "",             "",            own},    // CSIDL_PRINTERS
    {5,  Base::user_dir,      "Documents",    "DOCUMENTS",   own},    // CSIDL_PERSONAL
    {7,  Base::config_home,   "autostart",    "",            own},    // CSIDL_STARTUP
    {8,  Base::none,          "",             "",            own},    // CSIDL_RECENT
    {10, Base::none,          "",             "",            own},    // CSIDL_BITBUCKET
    {11, Base::data_home,     "applications", "",            own},    // CSIDL_STARTMENU
    {13, Base::user_dir,      "Music",        "MUSIC",       own},    // CSIDL_MYMUSIC
    {14, Base::user_dir,      "Videos",       "VIDEOS",      own},    // CSIDL_MYVIDEO
    {16, Base::user_dir,      "Desktop",      "DESKTOP",     own},    // CSIDL_DESKTOPDIRECTORY
    {17, Base::none,          "",             "",            own},    // CSIDL_DRIVES
    {18, Base::none,          "",             "",            own},    // CSIDL_NETWORK
    {20, Base::data_home,     "fonts",        "",            own},    // CSIDL_FONTS
    {21, Base::user_dir,      "Templates",    "TEMPLATES",   own},    // CSIDL_TEMPLATES
    {22, Base::system_data,   "applications", "",            shared}, // CSIDL_COMMON_STARTMENU
    {23, Base::system_data,   "applications", "",            shared}, // CSIDL_COMMON_PROGRAMS
    {24, Base::system_config, "autostart",    "",            shared}, // CSIDL_COMMON_STARTUP
    {26, Base::config_home,   "",             "",            own},    // CSIDL_APPDATA
    {28, Base::data_home,     "",             "",            own},    // CSIDL_LOCAL_APPDATA
    {32, Base::cache_home,    "",             "",            own},    // CSIDL_INTERNET_CACHE
    {35, Base::system_data,   "",             "",            shared}, // CSIDL_COMMON_APPDATA
    {39, Base::user_dir,      "Pictures",     "PICTURES",    own},    // CSIDL_MYPICTURES
    {40, Base::home,          "",             "",            own},    // CSIDL_PROFILE
    {45, Base::system_data,   "templates",    "",            shared}, // CSIDL_COMMON_TEMPLATES
    {46, Base::user_dir,      "Public",       "PUBLICSHARE", shared}, // CSIDL_COMMON_DOCUMENTS
};
// clang-format on

bool is_system(Base base) {
  return base == Base::system_data || base == Base::system_config;
}

} // namespace

const Folder *find_folder(unsigned id) {
  for (const Folder &folder : folders) {
    if (folder.id == id)
      return &folder;
  }
  return nullptr;
}

// The folder takes its own mode. So do the folders made on its way inside
// the system's data and config dirs, which all users share; the home and
// the folders below it stay private to the user, even on the way to the
// public folder or to a system dir that lies in the home.
FolderModes modes_of(const Folder &folder, const char *home) {
  return {folder.mode, is_system(folder.base) ? folder.mode : own, home};
}

} // namespace shell
