// The passwd entry read from /etc/passwd itself. A fully static program
// must not ask the name services: the C library would load the modules that
// the running system's nsswitch.conf names, built for another C library,
// which can crash it. So it reads the file that every system has.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>

#include "shell/posix/passwd_home.h"

namespace shell {

const char *passwd_home_of_user() noexcept {
  std::FILE *file = std::fopen("/etc/passwd", "re");
  if (file == nullptr)
    return nullptr;
  const uid_t uid = getuid();
  const char *home = nullptr;
  // The entry lives in the C library's own storage, not in the stream, so
  // it outlasts the stream until the next read of an entry, which does not
  // come.
  while (const struct passwd *entry = fgetpwent(file)) {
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
