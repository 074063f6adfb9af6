// A shell that plays a script: it records every call the tool makes and
// fails the operations it is told to fail.
#ifndef TESTS_SCRIPTED_SHELL_H
#define TESTS_SCRIPTED_SHELL_H

#include <cstring>
#include <string>
#include <vector>

#include "shell/shell.h"

class ScriptedShell final : public shell::Shell, private shell::Allocator {
public:
  bool malloc_fails = false;
  // What SHGetSpecialFolderLocation gives: success, or the failure named.
  shell::Status location_status = 0;
  // The path the shell writes, or null for a folder with no path.
  const char *path = "/scripted/path";
  // Fills the whole buffer with 'p' and no terminating zero, as a shell
  // that does not keep its promise would.
  bool unterminated = false;

  // Each call with its arguments, in the order made.
  std::vector<std::string> calls;

  shell::Status get_malloc(shell::Allocator **allocator) override {
    calls.push_back("SHGetMalloc");
    if (malloc_fails)
      return -2147467259; // E_FAIL
    *allocator = this;
    return 0;
  }

  shell::Status get_special_folder_location(shell::Window *owner,
                                            std::int32_t folder_id,
                                            shell::ItemIdList **list) override {
    calls.push_back(std::string("SHGetSpecialFolderLocation(") +
                    (owner == nullptr ? "null" : "a window") + ", " +
                    std::to_string(folder_id) + ")");
    if (shell::failed(location_status))
      return location_status;
    *list = item();
    return 0;
  }

  void get_path_from_id_list(const shell::ItemIdList *list,
                             char *buffer) override {
    // Reading the buffer's first byte is what makes memcheck see a buffer
    // that the driver did not set (tests/CMakeLists.txt).
    calls.push_back(std::string("SHGetPathFromIDListA(") + name_of(list) +
                    ", " + (buffer[0] == '\0' ? "empty" : "not empty") + ")");
    if (unterminated)
      std::memset(buffer, 'p', shell::path_buffer_size);
    else if (path != nullptr)
      std::memcpy(buffer, path, std::strlen(path) + 1);
  }

private:
  void free(shell::ItemIdList *list) override {
    calls.push_back(std::string("Free(") + name_of(list) + ")");
  }
  void release() override { calls.push_back("Release"); }

  shell::ItemIdList *item() {
    return reinterpret_cast<shell::ItemIdList *>(&item_storage_);
  }
  const char *name_of(const shell::ItemIdList *list) {
    return list == item() ? "the list" : "another pointer";
  }

  char item_storage_ = 0;
};

#endif
