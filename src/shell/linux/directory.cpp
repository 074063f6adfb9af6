#include "shell/linux/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/linux/system_limit.h"

namespace shell {

namespace {

// Whether the directory open at folder holds nothing but "." and "..".
bool is_empty_directory(int folder) {
  alignas(struct dirent64) char entries[512];
  for (;;) {
    const ssize_t n = getdents64(folder, entries, sizeof entries);
    if (n == 0)
      return true;
    if (n < 0) {
      note_failure(errno);
      return false;
    }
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
  if (fstat(folder, &st) != 0) {
    note_failure(errno);
    return false;
  }
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 07777 & ~static_cast<mode_t>(S_ISGID)) == mode &&
         is_empty_directory(folder);
}

// The descriptor that a call gave, or none, its failure told.
Directory opened(int fd) {
  if (fd < 0)
    note_failure(errno);
  return Directory{fd < 0 ? -1 : fd};
}

// The folder name that another process made inside parent since the
// look that found it missing. It is made into only when it is the
// effective user's own, as another run of the tool for this user makes
// it; another user's folder is left as it is.
Directory made_meanwhile(int parent, const char *name) {
  const int folder =
      openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) {
    note_failure(errno);
    return Directory::none;
  }
  struct stat st;
  if (fstat(folder, &st) != 0) {
    note_failure(errno);
    close(folder);
    return Directory::none;
  }
  if (st.st_uid != geteuid()) {
    close(folder);
    return Directory::none;
  }
  return Directory{folder};
}

} // namespace

// O_PATH: making folders inside a folder needs no right to read it.
Directory open_directory(const char *path) noexcept {
  return opened(open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Directory make_directory(Directory parent_directory, const char *name,
                         std::uint32_t mode) noexcept {
  const int parent = static_cast<int>(parent_directory);
  // With no umask the folder is made with mode itself: never wider, and
  // never so narrow that its owner could not open it to check it.
  const mode_t umask_before = umask(0);
  const bool made = mkdirat(parent, name, static_cast<mode_t>(mode)) == 0;
  const int made_errno = errno;
  umask(umask_before);
  // mkdirat never follows a symbolic link in name, nor does the open.
  if (!made) {
    if (made_errno != EEXIST) {
      note_failure(made_errno);
      return Directory::none;
    }
    return made_meanwhile(parent, name);
  }
  // Whoever can write parent can put another folder in the new one's
  // place before it is opened. What is opened is used only when it looks
  // like the folder just made; anything else is left as it is.
  const int folder =
      openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) {
    note_failure(errno);
    return Directory::none;
  }
  // The mode once more, through the folder itself: a parent's set-group-ID
  // bit, which mkdirat passes on, goes.
  if (!is_just_made(folder, static_cast<mode_t>(mode))) {
    close(folder);
    return Directory::none;
  }
  if (fchmod(folder, static_cast<mode_t>(mode)) != 0) {
    note_failure(errno);
    close(folder);
    return Directory::none;
  }
  return Directory{folder};
}

void close_directory(Directory directory) noexcept {
  close(static_cast<int>(directory));
}

} // namespace shell
