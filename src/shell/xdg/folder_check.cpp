#include "shell/xdg/folder_check.h"

#include <cstring>

namespace shell {

namespace {

// The end of the component that starts at name: the next '/' or the end
// of the path. The callers cut the path there for the component's turn,
// then put the byte back.
char *end_of_component(char *name) {
  while (*name != '/' && *name != '\0')
    ++name;
  return name;
}

char *skip_slashes(char *p) {
  while (*p == '/')
    ++p;
  return p;
}

// The first component of path, an absolute path, that is not a directory,
// as stat sees it through links; the end of path when all of it is there.
char *first_missing(char *path, const Environment &env) {
  for (char *name = skip_slashes(path); *name != '\0';) {
    char *const end = end_of_component(name);
    const char cut = *end;
    *end = '\0';
    const bool there = env.is_directory(path);
    *end = cut;
    if (!there)
      return name;
    name = skip_slashes(end);
  }
  return path + std::strlen(path);
}

// Opens the folder that holds the component at name.
Environment::Directory open_parent(char *path, char *name,
                                   const Environment &env) {
  char *end = name;
  while (end > path + 1 && end[-1] == '/')
    --end;
  if (end == path + 1)
    return env.open_directory("/");
  const char cut = *end;
  *end = '\0';
  const Environment::Directory parent = env.open_directory(path);
  *end = cut;
  return parent;
}

// Makes each missing folder of path from the deepest one that is there
// down, each inside the descriptor of the one before it.
bool make_folders(char *path, FolderModes modes, const Environment &env) {
  if (path[0] != '/')
    return false; // not reached: the shell's paths are absolute
  char *name = first_missing(path, env);
  if (*name == '\0')
    return true; // made by someone else since the first look
  Environment::Directory parent = open_parent(path, name, env);
  while (parent >= 0 && *name != '\0') {
    char *const end = end_of_component(name);
    char *const next = skip_slashes(end);
    const std::uint32_t mode = *next == '\0' ? modes.folder : modes.on_the_way;
    const char cut = *end;
    *end = '\0';
    const Environment::Directory made = env.make_directory(parent, name, mode);
    *end = cut;
    env.close_directory(parent);
    parent = made;
    name = next;
  }
  if (parent < 0)
    return false;
  env.close_directory(parent);
  return true;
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

bool folder_is_there_or_made(char *path, FolderCheck check, FolderModes modes,
                             const Environment &env) {
  switch (check) {
  case FolderCheck::dont_verify:
    return true;
  case FolderCheck::verify:
    return env.is_directory(path);
  case FolderCheck::create:
    // The common case, a folder that is there, costs one look.
    return env.is_directory(path) || make_folders(path, modes, env);
  }
  return false;
}

} // namespace shell
