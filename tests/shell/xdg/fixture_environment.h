// An environment made up by a test, with a file system of its own that holds
// only what the test puts there. Nothing of the real system is asked.
#ifndef TESTS_SHELL_XDG_FIXTURE_ENVIRONMENT_H
#define TESTS_SHELL_XDG_FIXTURE_ENVIRONMENT_H

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/xdg/xdg_shell.h"

class FixtureEnvironment final : public shell::Environment {
public:
  std::map<std::string, std::string> variables;
  // The passwd entry's home, or null for a user with none.
  const char *passwd = nullptr;

  // What stands at a path of the fixture's file system. A symbolic link
  // to a folder is a folder, as stat sees it.
  enum class Entry { folder, read_only_folder, file, dangling_link };
  // The root is always there; nothing else is until a test puts it there.
  // make_directory adds to it.
  std::map<std::string, Entry> entries{{"/", Entry::folder}};
  // The regular files and their text; a path here is a file, whatever
  // entries says of it.
  std::map<std::string, std::string> files;
  // Files whose read ends otherwise than with their text: unreadable (no
  // /proc to open them safely through, no right to them) or stopped by a
  // limit of the process.
  std::map<std::string, shell::FileRead> failing_files;
  // Where another folder takes the place of the one that make_directory
  // makes before it is opened: as the system's binding does, the fixture
  // then refuses to use it.
  std::set<std::string> swapped;
  // Folders that another process makes right after the first look at
  // them: that look finds them missing, every later one there.
  mutable std::set<std::string> appearing;
  // Paths whose look, open or make meets a limit of the process (out of
  // descriptors): the call fails and the limit is kept, as the system's
  // binding keeps it. passwd_limited: the passwd lookup meets one.
  std::set<std::string> limited;
  bool passwd_limited = false;
  // The folders that make_directory made, in order, and their modes.
  std::vector<std::string> made;
  std::map<std::string, std::uint32_t> modes;
  // The path of each directory handed out, by its number; empty once
  // closed.
  std::vector<std::string> opened;

  // Puts a folder at path, with the folders on its way.
  void put_folder(const std::string &path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
      entries.emplace(path.substr(0, slash), Entry::folder);
    entries[path] = Entry::folder;
  }

  // Puts entry at path, with the folders on its way.
  void put(const std::string &path, Entry entry) {
    put_folder(path);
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

  const char *variable(const char *name) const noexcept override {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  }
  const char *passwd_home() const noexcept override {
    if (passwd_limited) {
      limit_ = true;
      return nullptr;
    }
    return passwd;
  }
  bool is_directory(const char *path) const noexcept override {
    if (meets_limit(path))
      return false;
    if (appearing.erase(path) != 0) {
      appeared_.insert(path);
      return false;
    }
    if (appeared_.count(path) != 0)
      return true;
    const auto found = entries.find(path);
    return found != entries.end() && (found->second == Entry::folder ||
                                      found->second == Entry::read_only_folder);
  }
  shell::Directory open_directory(const char *path) noexcept override {
    return is_directory(path) ? handle(path) : shell::Directory::none;
  }
  // As mkdirat(2): nothing is made where something stands, or where the
  // parent is read-only; a folder that stands there is opened.
  shell::Directory make_directory(shell::Directory parent, const char *name,
                                  std::uint32_t mode) noexcept override {
    const std::string &in = opened.at(static_cast<std::size_t>(parent));
    const std::string path = (in == "/" ? "" : in) + "/" + name;
    if (meets_limit(path.c_str()))
      return shell::Directory::none;
    const auto standing = entries.find(path);
    if (standing != entries.end())
      return is_directory(path.c_str()) ? handle(path) : shell::Directory::none;
    if (entries.at(in) != Entry::folder)
      return shell::Directory::none;
    if (swapped.count(path) != 0) {
      entries[path] = Entry::folder;
      return shell::Directory::none;
    }
    entries[path] = Entry::folder;
    made.push_back(path);
    modes[path] = mode;
    return handle(path);
  }
  void close_directory(shell::Directory directory) noexcept override {
    opened.at(static_cast<std::size_t>(directory)).clear();
  }
  // As the system's read: at most the limit and one byte more of a
  // regular file; what entries puts at the path (a folder, say) is there
  // but is no regular file, and a dangling link is as nothing.
  shell::FileText read_regular_file(const char *path) const noexcept override {
    const auto failing = failing_files.find(path);
    if (failing != failing_files.end()) {
      limit_ = limit_ || failing->second == shell::FileRead::limit;
      return {failing->second, {}};
    }
    const auto found = files.find(path);
    if (found != files.end())
      return {shell::FileRead::text,
              std::string_view(found->second)
                  .substr(0, shell::file_read_limit + 1)};
    const auto standing = entries.find(path);
    if (standing == entries.end() || standing->second == Entry::dangling_link)
      return {shell::FileRead::absent, {}};
    if (standing->second == Entry::file)
      return {shell::FileRead::text, {}};
    return {shell::FileRead::unreadable, {}};
  }

  bool limit_met() const noexcept override { return limit_; }
  // As a new process: no limit met yet.
  void forget_limit() { limit_ = false; }

  // Writes a regular file of the fixture.
  void write(const std::string &path, const std::string &text) {
    files[path] = text;
  }

private:
  mutable std::set<std::string> appeared_;
  mutable bool limit_ = false;

  bool meets_limit(const char *path) const {
    if (limited.count(path) == 0)
      return false;
    limit_ = true;
    return true;
  }

  shell::Directory handle(const std::string &path) {
    opened.push_back(path);
    return shell::Directory{static_cast<int>(opened.size() - 1)};
  }
};

#endif
