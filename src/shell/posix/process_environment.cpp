#include "shell/posix/process_environment.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "shell/posix/passwd_home.h"

namespace shell {

namespace {

// What a read gives. Static storage, not the stack: the system maps only
// the pages that the file's bytes fill, where a stack frame this large
// would be probed page by page.
char file_text[file_read_limit + 1];

// Whether the directory open at folder holds nothing but "." and "..".
bool is_empty_directory(int folder) {
  alignas(struct dirent64) char entries[512];
  for (;;) {
    const ssize_t n = getdents64(folder, entries, sizeof entries);
    if (n == 0)
      return true;
    if (n < 0)
      return false;
    for (ssize_t at = 0; at < n;) {
      const auto *entry =
          reinterpret_cast<const struct dirent64 *>(entries + at);
      if (std::strcmp(entry->d_name, ".") != 0 &&
          std::strcmp(entry->d_name, "..") != 0)
        return false;
      at += entry->d_reclen;
    }
  }
}

// Whether the directory open at folder is, as far as the system can tell,
// the one that mkdirat has just made with mode: the effective user's, with
// that mode (a set-group-ID bit inherited from the parent aside), and
// empty.
bool is_just_made(int folder, mode_t mode) {
  struct stat st;
  return fstat(folder, &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == geteuid() &&
         (st.st_mode & 07777 & ~static_cast<mode_t>(S_ISGID)) == mode &&
         is_empty_directory(folder);
}

class ProcessEnvironment final : public Environment {
public:
  const char *variable(const char *name) const noexcept override {
    return std::getenv(name);
  }
  const char *passwd_home() const noexcept override {
    return passwd_home_of_user();
  }
  bool is_directory(const char *path) const noexcept override {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
  }
  // O_PATH: making folders inside a folder needs no right to read it.
  Directory open_directory(const char *path) noexcept override {
    return Directory{open(path, O_PATH | O_DIRECTORY | O_CLOEXEC)};
  }
  Directory make_directory(Directory parent_directory, const char *name,
                           std::uint32_t mode) noexcept override {
    const int parent = static_cast<int>(parent_directory);
    // With no umask the folder is made with mode itself: never wider, and
    // never so narrow that its owner could not open it to check it.
    const mode_t umask_before = umask(0);
    const bool made = mkdirat(parent, name, static_cast<mode_t>(mode)) == 0;
    const int made_errno = errno;
    umask(umask_before);
    // mkdirat never follows a symbolic link in name, nor does the open.
    if (!made) {
      return made_errno == EEXIST
                 ? Directory{openat(parent, name,
                                    O_PATH | O_DIRECTORY | O_NOFOLLOW |
                                        O_CLOEXEC)}
                 : Directory::none;
    }
    // Whoever can write parent can put another folder in the new one's
    // place before it is opened. What is opened is used only when it looks
    // like the folder just made; anything else is left as it is.
    const int folder =
        openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
      return Directory::none;
    // The mode once more, through the folder itself: a parent's set-group-ID
    // bit, which mkdirat passes on, goes.
    if (!is_just_made(folder, static_cast<mode_t>(mode)) ||
        fchmod(folder, static_cast<mode_t>(mode)) != 0) {
      close(folder);
      return Directory::none;
    }
    return Directory{folder};
  }
  void close_directory(Directory directory) noexcept override {
    close(static_cast<int>(directory));
  }
  FileText read_regular_file(const char *path) const noexcept override {
    // The name is looked up once, without opening what it names; the file
    // is then opened through that lookup, so that nothing put in its place
    // meanwhile is opened instead. Without a real /proc there is no such
    // way, and nothing is opened.
    const int found = open(path, O_PATH | O_CLOEXEC);
    if (found < 0)
      return {errno == ENOENT || errno == ENOTDIR ? FileRead::absent
                                                  : failure(errno),
              {}};
    FileText text{FileRead::unreadable, {}};
    struct stat st;
    if (fstat(found, &st) != 0) {
      text.outcome = failure(errno);
    } else if (S_ISREG(st.st_mode)) {
      const int fd = reopen(found);
      if (fd >= 0) {
        text = read_all(fd, st);
        close(fd);
      } else {
        text.outcome = failure(errno);
      }
    }
    close(found);
    return text;
  }

private:
  // How a call that failed with error ended a read: a limit of the process
  // or the system, or a file that could not be read.
  static FileRead failure(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM
               ? FileRead::limit
               : FileRead::unreadable;
  }

  // Opens for reading the file that the O_PATH descriptor found refers to,
  // through the folder of the process's descriptors, when that is procfs's:
  // a /proc of another file system could name anything there. The folder
  // is checked and then opened from, so that no mount in between counts.
  static int reopen(int found) {
    const int fds = open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fds < 0)
      return -1;
    struct statfs fs;
    if (fstatfs(fds, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) {
      // Not procfs: as if there were no /proc.
      close(fds);
      errno = ENOENT;
      return -1;
    }
    char name[16];
    char *end = name;
    char digits[10];
    int n = 0;
    for (unsigned value = static_cast<unsigned>(found); n == 0 || value > 0;
         value /= 10)
      digits[n++] = static_cast<char>('0' + value % 10);
    while (n > 0)
      *end++ = digits[--n];
    *end = '\0';
    const int fd =
        openat(fds, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    close(fds);
    errno = error;
    return fd;
  }

  // What fd holds, when it is still the regular file found was.
  static FileText read_all(int fd, const struct stat &found) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_dev != found.st_dev || st.st_ino != found.st_ino)
      return {FileRead::unreadable, {}};
    std::size_t length = 0;
    while (length < sizeof file_text) {
      const ssize_t n = read(fd, file_text + length, sizeof file_text - length);
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0)
        return {failure(errno), {}};
      if (n == 0)
        break;
      length += static_cast<std::size_t>(n);
    }
    return {FileRead::text, {file_text, length}};
  }
};

// Constant-initialized: no code runs for it at start-up.
ProcessEnvironment environment;

} // namespace

Environment &process_environment() { return environment; }

} // namespace shell
