// The passwd entry as the system's name services give it (files, LDAP and
// whatever else nsswitch.conf names), through the C library's loadable
// modules.
#include <pwd.h>
#include <unistd.h>

#include "shell/posix/passwd_home.h"

namespace shell {

const char *passwd_home_of_user() noexcept {
  const struct passwd *entry = getpwuid(getuid());
  return entry != nullptr ? entry->pw_dir : nullptr;
}

} // namespace shell
