#include "process_environment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "passwd_home.h"

namespace shell {

namespace {

class ProcessEnvironment final : public Environment {
public:
  const char *variable(const char *name) const override {
    return std::getenv(name);
  }
  const char *passwd_home() const override { return passwd_home_of_user(); }
  bool is_directory(const char *path) const override {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
  }
  // O_PATH: making folders inside a folder needs no right to read it.
  Directory open_directory(const char *path) const override {
    return open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  Directory make_directory(Directory parent, const char *name,
                           std::uint32_t mode) const override {
    // With no umask the folder is made with mode itself: never wider, and
    // never so narrow that its owner could not open it to set the mode.
    const mode_t umask_before = umask(0);
    const bool made = mkdirat(parent, name, static_cast<mode_t>(mode)) == 0;
    const int made_errno = errno;
    umask(umask_before);
    // mkdirat never follows a symbolic link in name, nor does the open.
    if (!made) {
      return made_errno == EEXIST
                 ? openat(parent, name,
                          O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                 : -1;
    }
    const int folder =
        openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The mode once more, through the folder itself: a parent's set-group-ID
    // bit or default ACL may have changed what mkdirat gave.
    if (folder >= 0 && fchmod(folder, static_cast<mode_t>(mode)) != 0) {
      close(folder);
      return -1;
    }
    return folder;
  }
  void close_directory(Directory directory) const override { close(directory); }
};

constexpr ProcessEnvironment environment;

} // namespace

const Environment &process_environment() { return environment; }

} // namespace shell
