// The glue of the freedesktop shell's environment on Linux: the process's
// variables and passwd entry here, the folders (directory.cpp) and the
// safe read (regular_file.cpp) each in a file of its own.
#include "shell/linux/process_environment.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "shell/linux/directory.h"
#include "shell/linux/passwd_home.h"
#include "shell/linux/regular_file.h"
#include "shell/linux/system_limit.h"

namespace shell {

namespace {

class ProcessEnvironment final : public Environment {
public:
  const char *variable(const char *name) const noexcept override {
    return std::getenv(name);
  }
  const char *passwd_home() const noexcept override {
    return passwd_home_of_user();
  }
  bool is_directory(const char *path) const noexcept override {
    struct stat st;
    if (stat(path, &st) != 0) {
      note_failure(errno);
      return false;
    }
    return S_ISDIR(st.st_mode);
  }
  FileText read_regular_file(const char *path) const noexcept override {
    return shell::read_regular_file(path);
  }
  Directory open_directory(const char *path) noexcept override {
    return shell::open_directory(path);
  }
  Directory make_directory(Directory parent, const char *name,
                           std::uint32_t mode) noexcept override {
    return shell::make_directory(parent, name, mode);
  }
  void close_directory(Directory directory) noexcept override {
    shell::close_directory(directory);
  }
  bool limit_met() const noexcept override { return shell::limit_met(); }
};

// Constant-initialized: no code runs for it at start-up.
ProcessEnvironment environment;

} // namespace

Environment &process_environment() { return environment; }

} // namespace shell
