#include "folder_check.h"

namespace shell {

namespace {

// There already, or made now, or made by someone else in the meantime.
bool directory_made(const char *path, const Environment &env) {
  return env.is_directory(path) || env.make_directory(path) ||
         env.is_directory(path);
}

// Each folder from the root down, as mkdir -p goes: every prefix that ends
// before a '/' is cut off there for its turn, then put back.
bool make_folders(char *path, const Environment &env) {
  if (path[0] != '/')
    return false; // not reached: the shell's paths are absolute
  for (char *end = path + 1;; ++end) {
    if (*end != '/' && *end != '\0')
      continue;
    const char cut = *end;
    *end = '\0';
    const bool made = directory_made(path, env);
    *end = cut;
    if (!made)
      return false;
    if (cut == '\0')
      return true;
  }
}

} // namespace

FolderCheck folder_check_of(std::int32_t folder_id) {
  const std::uint32_t bits = static_cast<std::uint32_t>(folder_id);
  if ((bits & flag_create) != 0)
    return FolderCheck::create;
  if ((bits & flag_dont_verify) != 0)
    return FolderCheck::dont_verify;
  return FolderCheck::verify;
}

bool folder_is_there(char *path, FolderCheck check, const Environment &env) {
  switch (check) {
  case FolderCheck::dont_verify:
    return true;
  case FolderCheck::verify:
    return env.is_directory(path);
  case FolderCheck::create:
    // The common case, a folder that is there, costs one look.
    return env.is_directory(path) || make_folders(path, env);
  }
  return false;
}

} // namespace shell
