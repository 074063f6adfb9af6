// The passwd entry as the system's name services give it (files, LDAP and
// whatever else nsswitch.conf names), through the C library's loadable
// modules. A lookup that fails for want of descriptors or memory, or of
// room for the entry (ERANGE), has met a limit: no entry is no answer then.
#include <pwd.h>
#include <unistd.h>

#include <cerrno>

#include "shell/linux/passwd_home.h"
#include "shell/linux/system_limit.h"

namespace shell {

const char *passwd_home_of_user() noexcept {
  errno = 0;
  const struct passwd *entry = getpwuid(getuid());
  if (entry == nullptr)
    note_failure(errno == ERANGE ? ENOMEM : errno);
  return entry != nullptr ? entry->pw_dir : nullptr;
}

} // namespace shell
