// What the freedesktop shell asks of the system it runs on: the process
// environment, the user's passwd entry, and the file system's folders. The
// program answers from the system itself, the tests from fixtures.
#ifndef SHELL_ENVIRONMENT_H
#define SHELL_ENVIRONMENT_H

#include <cstdint>

namespace shell {

class Environment {
public:
  // A folder held open so that folders can be made inside it, whatever
  // happens to its name meanwhile; negative for none.
  using Directory = int;

  // The variable's value, or null when it is unset.
  virtual const char *variable(const char *name) const = 0;
  // The home directory of the user's passwd entry, or null.
  virtual const char *passwd_home() const = 0;
  // Whether path names a directory, symbolic links followed.
  virtual bool is_directory(const char *path) const = 0;
  // Opens the directory at path, symbolic links followed, or gives a
  // negative value.
  virtual Directory open_directory(const char *path) const = 0;
  // Makes the folder name, a single component, inside parent with exactly
  // mode whatever the umask (never, even for a moment, with more), and
  // opens it without following a symbolic link, so that what is made next
  // goes inside it even if its name is swapped for a link. A folder of
  // that name that another process made meanwhile is opened as it is.
  // Negative when nothing was made and opened: something else stands
  // there (a file, a symbolic link, dangling or not, which is never
  // followed), or parent is not writable or on a read-only file system.
  virtual Directory make_directory(Directory parent, const char *name,
                                   std::uint32_t mode) const = 0;
  virtual void close_directory(Directory directory) const = 0;

protected:
  ~Environment() = default;
};

} // namespace shell

#endif
