// Loaded into the program with LD_PRELOAD: each write(2) to standard
// output is passed on, and its size noted, a line each, in the file that
// WRITES_LOG names.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" ssize_t write(int fd, const void *bytes, size_t size) {
  using Write = ssize_t (*)(int, const void *, size_t);
  const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  const char *log = std::getenv("WRITES_LOG");
  if (fd == 1 && log != nullptr) {
    const int to = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%zu\n", size);
    if (to < 0 || n <= 0 || real(to, line, static_cast<size_t>(n)) != n)
      std::abort();
    close(to);
  }
  return real(fd, bytes, size);
}
