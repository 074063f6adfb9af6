#include "shell/xdg/folder_check.h"

#include <cstring>

namespace shell {

namespace {

// Ends the path at a byte for as long as it lives, then puts the byte
// back: the system calls take the path up to one component.
class Cut {
public:
  explicit Cut(char *at) : at_(at), byte_(*at) { *at_ = '\0'; }
  ~Cut() { *at_ = byte_; }
  Cut(const Cut &) = delete;
  Cut &operator=(const Cut &) = delete;

private:
  char *at_;
  char byte_;
};

// The end of the component that starts at name: the next '/' or the end
// of the path.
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

// Whether the path up to end names a directory.
bool is_directory_up_to(char *path, char *end, const Environment &env) {
  const Cut cut(end);
  return env.is_directory(path);
}

// Makes the component from name up to end inside parent.
Directory make_component(Directory parent, char *name, char *end,
                         std::uint32_t mode, Environment &env) {
  const Cut cut(end);
  return env.make_directory(parent, name, mode);
}

// The first component of path, an absolute path, that is not a directory,
// as stat sees it through links; the end of path when all of it is there.
char *first_missing(char *path, const Environment &env) {
  for (char *name = skip_slashes(path); *name != '\0';) {
    char *const end = end_of_component(name);
    if (!is_directory_up_to(path, end, env))
      return name;
    name = skip_slashes(end);
  }
  return path + std::strlen(path);
}

// Opens the folder that holds the component at name.
Directory open_parent(char *path, char *name, Environment &env) {
  char *end = name;
  while (end > path + 1 && end[-1] == '/')
    --end;
  if (end == path + 1)
    return env.open_directory("/");
  const Cut cut(end);
  return env.open_directory(path);
}

// The components of the absolute path [begin, end), from the last one
// back, as the path names them: "." and each component that a later ".."
// takes back are passed over, and ".." at the root stays there (a path's
// spelling, links not followed). Walking back needs no room for what a
// ".." undoes.
class ComponentsBack {
public:
  ComponentsBack(const char *begin, const char *end)
      : begin_(begin), at_(end) {}

  // The next component back, [*start, *stop); false once at the root.
  bool next(const char **start, const char **stop) {
    std::size_t undone = 0;
    for (;;) {
      while (at_ > begin_ && at_[-1] == '/')
        --at_;
      if (at_ == begin_)
        return false;
      const char *const last = at_;
      while (at_ > begin_ && at_[-1] != '/')
        --at_;
      const std::size_t length = static_cast<std::size_t>(last - at_);
      if (length == 1 && at_[0] == '.')
        continue;
      if (length == 2 && at_[0] == '.' && at_[1] == '.') {
        ++undone;
        continue;
      }
      if (undone > 0) {
        --undone;
        continue;
      }
      *start = at_;
      *stop = last;
      return true;
    }
  }

private:
  const char *const begin_;
  const char *at_;
};

std::size_t component_count(const char *begin, const char *end) {
  ComponentsBack walk(begin, end);
  std::size_t count = 0;
  const char *start = nullptr;
  const char *stop = nullptr;
  while (walk.next(&start, &stop))
    ++count;
  return count;
}

enum class InHome { no, below, the_home };

// Whether the path up to end is the home or lies below it, component by
// component once "." and ".." are taken out as the strings spell them
// (links are not followed: a path that reaches the home through one is
// not seen as in it). The root of the file system is no one's home, and a
// relative home is none.
InHome in_home(const char *path, const char *end, const char *home) {
  if (home == nullptr || home[0] != '/')
    return InHome::no;
  const char *const home_end = home + std::strlen(home);
  const std::size_t home_count = component_count(home, home_end);
  const std::size_t path_count = component_count(path, end);
  if (home_count == 0 || path_count < home_count)
    return InHome::no;
  ComponentsBack path_walk(path, end);
  ComponentsBack home_walk(home, home_end);
  const char *p = nullptr;
  const char *p_stop = nullptr;
  for (std::size_t below = path_count - home_count; below > 0; --below)
    path_walk.next(&p, &p_stop);
  const char *h = nullptr;
  const char *h_stop = nullptr;
  while (home_walk.next(&h, &h_stop)) {
    path_walk.next(&p, &p_stop);
    if (p_stop - p != h_stop - h ||
        std::memcmp(p, h, static_cast<std::size_t>(h_stop - h)) != 0)
      return InHome::no;
  }
  return path_count == home_count ? InHome::the_home : InHome::below;
}

// Makes each missing folder of path from the deepest one that is there
// down, each inside the descriptor of the one before it.
bool make_folders(char *path, FolderModes modes, Environment &env) {
  if (path[0] != '/')
    return false; // not reached: the shell's paths are absolute
  char *name = first_missing(path, env);
  if (*name == '\0')
    return true; // made by someone else since the first look
  Directory parent = open_parent(path, name, env);
  while (is_open(parent) && *name != '\0') {
    char *const end = end_of_component(name);
    char *const next = skip_slashes(end);
    // The home is private whatever it is made as; below it, only the
    // folder asked for takes its own mode.
    const InHome where = in_home(path, end, modes.home);
    const std::uint32_t mode = where == InHome::the_home ? private_folder_mode
                               : *next == '\0'           ? modes.folder
                               : where == InHome::below  ? private_folder_mode
                                                         : modes.on_the_way;
    const Directory made = make_component(parent, name, end, mode, env);
    env.close_directory(parent);
    parent = made;
    name = next;
  }
  if (!is_open(parent))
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
                             Environment &env) {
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
