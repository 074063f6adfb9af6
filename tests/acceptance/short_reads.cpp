// Loaded into the program with LD_PRELOAD: every read(2) gives at most
// 4096 bytes, as a read from FUSE or NFS may, however much it asks for.
#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t read(int fd, void *bytes, size_t size) {
  using Read = ssize_t (*)(int, void *, size_t);
  const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  return real(fd, bytes, size < 4096 ? size : 4096);
}
