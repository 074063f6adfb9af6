// The passwd entry read from /etc/passwd itself. A fully static program
// must not ask the name services: the C library would load the modules that
// the running system's nsswitch.conf names, built for another C library,
// which can crash it. So it reads the file that every system has.
//
// Only a regular file is read, opened without blocking and read to a
// bound, as user-dirs.dirs is: a FIFO, a device or a folder there gives no
// home, at once, never a wait or an endless read.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "shell/posix/passwd_home.h"

namespace shell {

namespace {

// Far beyond any passwd file that its users are listed in; a larger one is
// read no further.
constexpr long passwd_read_limit = 64L * 1024 * 1024;

// The file is root's, which no other user can swap: a look before the
// open keeps a FIFO or a device there from being opened at all, and a
// look after it from being read.
std::FILE *open_passwd() {
  const char *const path = "/etc/passwd";
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
    return nullptr;
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return nullptr;
  std::FILE *file = nullptr;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    file = fdopen(fd, "r");
  if (file == nullptr)
    close(fd);
  return file;
}

} // namespace

const char *passwd_home_of_user() noexcept {
  std::FILE *file = open_passwd();
  if (file == nullptr)
    return nullptr;
  const uid_t uid = getuid();
  const char *home = nullptr;
  // The entry lives in the C library's own storage, not in the stream, so
  // it outlasts the stream until the next read of an entry, which does not
  // come.
  while (std::ftell(file) < passwd_read_limit) {
    const struct passwd *entry = fgetpwent(file);
    if (entry == nullptr)
      break;
    // A line that starts with + or - is NIS compat syntax, which draws
    // entries from (or drops them for) the name service: no entry of its
    // own, though fgetpwent reads "+::::::" as uid 0's. The name services'
    // files module passes over such lines, and so does this.
    if (entry->pw_name[0] == '+' || entry->pw_name[0] == '-')
      continue;
    if (entry->pw_uid == uid) {
      home = entry->pw_dir;
      break;
    }
  }
  std::fclose(file);
  return home;
}

} // namespace shell
