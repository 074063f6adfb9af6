// The passwd entry read from /etc/passwd itself. A fully static program
// must not ask the name services: the C library would load the modules that
// the running system's nsswitch.conf names, built for another C library,
// which can crash it. So it reads the file that every system has.
//
// Only a regular file is read, opened as user-dirs.dirs is and read to a
// bound (passwd_text.h): a FIFO, a device or a folder there gives no home,
// at once, never a wait or an endless read, and is never opened.
#include <unistd.h>

#include "shell/linux/passwd_home.h"
#include "shell/linux/passwd_text.h"
#include "shell/linux/regular_file.h"

namespace shell {

namespace {

// /etc/passwd is opened as user-dirs.dirs is (regular_file.h): looked up
// once without opening it, and opened through procfs only when it is a
// regular file, so that a FIFO or a device put there, even meanwhile, is
// never opened. Without /proc it is not read.
int open_passwd() {
  FileRead outcome = FileRead::unreadable;
  return open_regular_file("/etc/passwd", &outcome);
}

} // namespace

const char *passwd_home_of_user() noexcept {
  const int fd = open_passwd();
  if (fd < 0)
    return nullptr;
  const char *home = passwd_home_in(fd, getuid());
  close(fd);
  return home;
}

} // namespace shell
