// The home directory of the passwd entry of the user the process runs as.
#ifndef SHELL_LINUX_PASSWD_HOME_H
#define SHELL_LINUX_PASSWD_HOME_H

namespace shell {

// The entry's home as it stands, or null when there is no entry. It stays
// valid for the rest of the run.
const char *passwd_home_of_user() noexcept;

} // namespace shell

#endif
