// The shell's promise behind a path: a folder is located only when it is
// there, unless the caller asks not to check (CSIDL_FLAG_DONT_VERIFY) or
// asks for a missing one to be made (CSIDL_FLAG_CREATE).
#ifndef SHELL_XDG_FOLDER_CHECK_H
#define SHELL_XDG_FOLDER_CHECK_H

#include <cstdint>

#include "shell/xdg/environment.h"

namespace shell {

// The Windows shell's flag bits in a folder ID.
inline constexpr std::uint32_t flag_dont_verify = 0x4000;
inline constexpr std::uint32_t flag_create = 0x8000;

// The modes of the folders that CREATE makes, whatever the umask: a user's
// own folders are private to that user, as the XDG rules ask; the folders
// that all users share, as Windows shares its common folders, are readable
// by all.
inline constexpr std::uint32_t private_folder_mode = 0700;
inline constexpr std::uint32_t shared_folder_mode = 0755;

// The modes that CREATE makes a folder with, and the missing folders on
// its way to it; whatever folder and on_the_way say, the home (when there
// is one), spelt in any way that comes to the same path, and the folders
// on the way inside it are private to the user.
struct FolderModes {
  std::uint32_t folder;
  std::uint32_t on_the_way;
  const char *home;
};

enum class FolderCheck {
  verify,      // no flag: the folder must be there
  dont_verify, // DONT_VERIFY alone: the path as it stands
  create,      // CREATE, with or without DONT_VERIFY: made when missing
};

FolderCheck folder_check_of(std::int32_t folder_id);

// Whether the folder at path, an absolute path, may be given under check:
// it is a directory, or check is dont_verify, or check is create and every
// missing folder on the way was made with mode. Symbolic links on the part
// of the path that is there are followed, as mkdir -p follows them; from
// the deepest folder that is there, each missing one is made inside the
// one made before it, never inside a link that takes its name meanwhile.
// Making them never replaces, removes or writes through anything that is
// there: a file or a symbolic link in the way of what is made fails the
// check. path is changed while this runs and is as it was when it returns.
bool folder_is_there_or_made(char *path, FolderCheck check, FolderModes modes,
                             Environment &env);

} // namespace shell

#endif
