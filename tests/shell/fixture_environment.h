// An environment made up by a test, and a temporary folder to hold its files.
#ifndef TESTS_SHELL_FIXTURE_ENVIRONMENT_H
#define TESTS_SHELL_FIXTURE_ENVIRONMENT_H

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "shell/xdg_shell.h"

class FixtureEnvironment final : public shell::Environment {
public:
  std::map<std::string, std::string> variables;
  // The passwd entry's home, or null for a user with none.
  const char *passwd = nullptr;

  const char *variable(const char *name) const override {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  }
  const char *passwd_home() const override { return passwd; }
};

// A folder under the system's temporary folder, removed with its contents.
class TemporaryFolder {
public:
  TemporaryFolder() {
    char name[] = "/tmp/xdg-shell-test.XXXXXX";
    if (mkdtemp(name) != nullptr)
      path_ = name;
  }
  ~TemporaryFolder() {
    if (!path_.empty()) [[maybe_unused]]
      const int removed = std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;

  const std::string &path() const { return path_; }

  // Writes a file below the folder, making the folders on its way.
  std::string write(const std::string &relative, const std::string &text) {
    const std::string file = path_ + "/" + relative;
    // A folder that could not be made shows when the file is read back.
    [[maybe_unused]] const int made =
        std::system(("mkdir -p \"$(dirname '" + file + "')\"").c_str());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

private:
  std::string path_;
};

#endif
