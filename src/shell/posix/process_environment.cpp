#include "shell/posix/process_environment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "shell/posix/passwd_home.h"

namespace shell {

namespace {

// What a read gives. Static storage, not the stack: the system maps only
// the pages that the file's bytes fill, where a stack frame this large
// would be probed page by page.
char file_text[file_read_limit + 1];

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
  std::string_view read_regular_file(const char *path) const override {
    // Opened only when it is a regular file, and checked again on the
    // descriptor, since the name may have been given to another file
    // between the two looks.
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
      return {};
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
      return {};
    std::size_t length = 0;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      while (length < sizeof file_text) {
        const ssize_t n =
            read(fd, file_text + length, sizeof file_text - length);
        if (n < 0 && errno == EINTR)
          continue;
        if (n <= 0)
          break;
        length += static_cast<std::size_t>(n);
      }
    }
    close(fd);
    return {file_text, length};
  }
};

constexpr ProcessEnvironment environment;

} // namespace

const Environment &process_environment() { return environment; }

} // namespace shell
