// An environment made up by a test, with a file system of its own that holds
// only what the test puts there; and a temporary folder for real files.
#ifndef TESTS_SHELL_FIXTURE_ENVIRONMENT_H
#define TESTS_SHELL_FIXTURE_ENVIRONMENT_H

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "shell/xdg_shell.h"

class FixtureEnvironment final : public shell::Environment {
public:
  std::map<std::string, std::string> variables;
  // The passwd entry's home, or null for a user with none.
  const char *passwd = nullptr;

  // What stands at a path of the fixture's file system. A symbolic link
  // to a folder is a folder, as stat sees it.
  enum class Entry { folder, read_only_folder, file, dangling_link };
  // The root is always there; nothing else is until a test puts it there.
  // make_directory adds to it, as the file system changes under a const
  // Environment.
  mutable std::map<std::string, Entry> entries{{"/", Entry::folder}};
  // The folders that make_directory made, in order, and their modes.
  mutable std::vector<std::string> made;
  mutable std::map<std::string, std::uint32_t> modes;
  // The path of each directory handed out, by its number; empty once
  // closed.
  mutable std::vector<std::string> opened;

  // Puts a folder at path, with the folders on its way.
  void there(const std::string &path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
      entries.emplace(path.substr(0, slash), Entry::folder);
    entries[path] = Entry::folder;
  }

  // Puts entry at path, with the folders on its way.
  void put(const std::string &path, Entry entry) {
    there(path);
    entries[path] = entry;
  }

  // The directories still open.
  std::size_t open_count() const {
    std::size_t count = 0;
    for (const std::string &path : opened) {
      if (!path.empty())
        ++count;
    }
    return count;
  }

  const char *variable(const char *name) const override {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  }
  const char *passwd_home() const override { return passwd; }
  bool is_directory(const char *path) const override {
    const auto found = entries.find(path);
    return found != entries.end() && (found->second == Entry::folder ||
                                      found->second == Entry::read_only_folder);
  }
  Directory open_directory(const char *path) const override {
    return is_directory(path) ? handle(path) : -1;
  }
  // As mkdirat(2): nothing is made where something stands, or where the
  // parent is read-only; a folder that stands there is opened.
  Directory make_directory(Directory parent, const char *name,
                           std::uint32_t mode) const override {
    const std::string &in = opened.at(static_cast<std::size_t>(parent));
    const std::string path = (in == "/" ? "" : in) + "/" + name;
    const auto standing = entries.find(path);
    if (standing != entries.end())
      return is_directory(path.c_str()) ? handle(path) : -1;
    if (entries.at(in) != Entry::folder)
      return -1;
    entries[path] = Entry::folder;
    made.push_back(path);
    modes[path] = mode;
    return handle(path);
  }
  void close_directory(Directory directory) const override {
    opened.at(static_cast<std::size_t>(directory)).clear();
  }

private:
  Directory handle(const std::string &path) const {
    opened.push_back(path);
    return static_cast<Directory>(opened.size() - 1);
  }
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
