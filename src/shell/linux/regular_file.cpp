#include "shell/linux/regular_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "shell/linux/system_limit.h"

namespace shell {

namespace {

// What a read gives. Static storage, not the stack: the system maps only
// the pages that the file's bytes fill, where a stack frame this large
// would be probed page by page.
char file_text[file_read_limit + 1];

// How a call that failed with error ended a read: a limit of the process
// or the system, or a file that could not be read.
FileRead failure(int error) {
  return note_failure(error) ? FileRead::limit : FileRead::unreadable;
}

// Opens for reading the file that the O_PATH descriptor found refers to,
// through the folder of the process's descriptors, when that is procfs's:
// a /proc of another file system could name anything there. The folder
// is checked and then opened from, so that no mount in between counts;
// and what its entry for found leads to must be the file that found
// holds (device and inode), since another process's descriptor folder,
// procfs's too, can be mounted there. Anything else is as if there were
// no /proc.
int reopen(int found, const struct stat &found_stat) {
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
  // The descriptor's number in decimal, written from its last digit back.
  char digits[12];
  char *name = digits + sizeof digits;
  *--name = '\0';
  unsigned value = static_cast<unsigned>(found);
  do {
    *--name = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  struct stat named;
  if (fstatat(fds, name, &named, 0) != 0) {
    const int error = errno;
    close(fds);
    errno = error;
    return -1;
  }
  if (named.st_dev != found_stat.st_dev || named.st_ino != found_stat.st_ino) {
    close(fds);
    errno = ENOENT;
    return -1;
  }
  const int fd =
      openat(fds, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  const int error = errno;
  close(fds);
  errno = error;
  return fd;
}

// What the regular file open at fd holds, to the read limit.
FileText read_all(int fd) {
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

} // namespace

int open_regular_file(const char *path, FileRead *outcome) noexcept {
  // The name is looked up once, without opening what it names; the file
  // is then opened through that lookup, so that nothing put in its place
  // meanwhile is opened instead. Without a real /proc there is no such
  // way, and nothing is opened.
  const int found = open(path, O_PATH | O_CLOEXEC);
  if (found < 0) {
    *outcome =
        errno == ENOENT || errno == ENOTDIR ? FileRead::absent : failure(errno);
    return -1;
  }
  *outcome = FileRead::unreadable;
  int fd = -1;
  struct stat st;
  if (fstat(found, &st) != 0) {
    *outcome = failure(errno);
  } else if (S_ISREG(st.st_mode)) {
    fd = reopen(found, st);
    struct stat opened;
    if (fd < 0) {
      *outcome = failure(errno);
    } else if (fstat(fd, &opened) != 0) {
      *outcome = failure(errno);
      close(fd);
      fd = -1;
    } else if (!S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev ||
               opened.st_ino != st.st_ino) {
      // Not the regular file that was looked up, after all.
      close(fd);
      fd = -1;
    } else {
      *outcome = FileRead::text;
    }
  }
  close(found);
  return fd;
}

FileText read_regular_file(const char *path) noexcept {
  FileRead outcome = FileRead::unreadable;
  const int fd = open_regular_file(path, &outcome);
  if (fd < 0)
    return {outcome, {}};
  const FileText text = read_all(fd);
  close(fd);
  return text;
}

} // namespace shell
