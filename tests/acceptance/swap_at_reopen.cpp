// Loaded into the program with LD_PRELOAD: just before the program opens
// a file through its entry in /proc/self/fd, the descriptor that the
// entry names is made to hold SWAP_FIFO (an O_PATH descriptor of it)
// instead, as the entries of another process's descriptor folder bound
// there could change between the program's look and its open.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the descriptor folder is the process's own descriptor folder.
bool is_descriptor_folder(int folder) {
  char link[32];
  char path[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0)
    return false;
  path[length] = '\0';
  char own[64];
  std::snprintf(own, sizeof own, "/proc/%d/fd", static_cast<int>(getpid()));
  return std::strcmp(path, own) == 0;
}

} // namespace

extern "C" int openat(int parent, const char *name, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  const char *fifo = std::getenv("SWAP_FIFO");
  if (fifo != nullptr && parent >= 0 && is_descriptor_folder(parent)) {
    const int swapped = open(fifo, O_PATH | O_CLOEXEC);
    if (swapped < 0 || dup3(swapped, std::atoi(name), O_CLOEXEC) < 0)
      std::abort();
    close(swapped);
  }
  using Openat = int (*)(int, const char *, int, ...);
  const auto real = reinterpret_cast<Openat>(dlsym(RTLD_NEXT, "openat"));
  return real(parent, name, flags, mode);
}
