// Loaded into the program with LD_PRELOAD: right after mkdirat makes the
// folder SWAP_NAME, something else takes its place before the program can
// open it, as another user who can write the parent could do. With
// SWAP_HOW=link the new folder is moved aside and a symbolic link to
// SWAP_WITH put in its place; with SWAP_HOW=exchange the folder SWAP_WITH
// and the new one trade places (RENAME_EXCHANGE). With SWAP_HOW=remove the
// new folder is removed right after the program opens it, so that reading
// it fails. With SWAP_HOW=before the folder SWAP_WITH is moved to
// SWAP_NAME just before mkdirat makes it, as if another process had made
// it first.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int mkdirat(int parent, const char *name, mode_t mode) noexcept {
  using Mkdirat = int (*)(int, const char *, mode_t);
  const auto real = reinterpret_cast<Mkdirat>(dlsym(RTLD_NEXT, "mkdirat"));
  const char *swap = std::getenv("SWAP_NAME");
  const char *with = std::getenv("SWAP_WITH");
  const char *how = std::getenv("SWAP_HOW");
  if (swap != nullptr && with != nullptr && how != nullptr &&
      std::strcmp(how, "before") == 0 && std::strcmp(name, swap) == 0 &&
      renameat(AT_FDCWD, with, parent, name) != 0)
    std::abort();
  const int made = real(parent, name, mode);
  if (made != 0 || swap == nullptr || with == nullptr || how == nullptr ||
      std::strcmp(name, swap) != 0)
    return made;
  if (std::strcmp(how, "remove") == 0 || std::strcmp(how, "before") == 0)
    return made;
  if (std::strcmp(how, "link") == 0) {
    if (renameat(parent, name, parent, "moved-aside") != 0 ||
        symlinkat(with, parent, name) != 0)
      std::abort();
  } else if (renameat2(AT_FDCWD, with, parent, name, RENAME_EXCHANGE) != 0) {
    std::abort();
  }
  return made;
}

extern "C" int openat(int parent, const char *name, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  using Openat = int (*)(int, const char *, int, ...);
  const auto real = reinterpret_cast<Openat>(dlsym(RTLD_NEXT, "openat"));
  const int fd = real(parent, name, flags, mode);
  const char *swap = std::getenv("SWAP_NAME");
  const char *how = std::getenv("SWAP_HOW");
  if (fd >= 0 && swap != nullptr && how != nullptr &&
      std::strcmp(how, "remove") == 0 && std::strcmp(name, swap) == 0 &&
      unlinkat(parent, name, AT_REMOVEDIR) != 0)
    std::abort();
  return fd;
}
