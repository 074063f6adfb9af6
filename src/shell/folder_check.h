// The shell's promise behind a path: a folder is located only when it is
// there, unless the caller asks not to check (CSIDL_FLAG_DONT_VERIFY) or
// asks for a missing one to be made (CSIDL_FLAG_CREATE).
#ifndef SHELL_FOLDER_CHECK_H
#define SHELL_FOLDER_CHECK_H

#include <cstdint>

#include "environment.h"

namespace shell {

// The Windows shell's flag bits in a folder ID.
inline constexpr std::uint32_t flag_dont_verify = 0x4000;
inline constexpr std::uint32_t flag_create = 0x8000;

enum class FolderCheck {
  verify,      // no flag: the folder must be there
  dont_verify, // DONT_VERIFY alone: the path as it stands
  create,      // CREATE, with or without DONT_VERIFY: made when missing
};

FolderCheck folder_check_of(std::int32_t folder_id);

// Whether the folder at path, an absolute path, may be given under check:
// it is a directory, or check is dont_verify, or check is create and every
// missing folder on the way was made, as mkdir -p makes them. Making them
// never replaces, removes or writes through anything that is there: a file
// or a dangling symbolic link in the way fails the check. path is changed
// while this runs and is as it was when it returns.
bool folder_is_there(char *path, FolderCheck check, const Environment &env);

} // namespace shell

#endif
