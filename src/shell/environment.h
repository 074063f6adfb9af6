// What the freedesktop shell asks of the system it runs on: the process
// environment, the user's passwd entry, and the file system's folders. The
// program answers from the system itself, the tests from fixtures.
#ifndef SHELL_ENVIRONMENT_H
#define SHELL_ENVIRONMENT_H

namespace shell {

class Environment {
public:
  // The variable's value, or null when it is unset.
  virtual const char *variable(const char *name) const = 0;
  // The home directory of the user's passwd entry, or null.
  virtual const char *passwd_home() const = 0;
  // Whether path names a directory, symbolic links followed.
  virtual bool is_directory(const char *path) const = 0;
  // Makes the one directory path, private to the user (mode 0700); its
  // parent must be there. False when it was not made, whatever the reason:
  // something of that name is already there (a dangling symbolic link
  // among them, which is never followed), or the parent is missing, not
  // writable or on a read-only file system.
  virtual bool make_directory(const char *path) const = 0;

protected:
  ~Environment() = default;
};

} // namespace shell

#endif
