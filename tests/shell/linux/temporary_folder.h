// A folder of the real file system for one test, under the system's
// temporary folder, removed with all it holds when the test ends.
#ifndef TESTS_SHELL_LINUX_TEMPORARY_FOLDER_H
#define TESTS_SHELL_LINUX_TEMPORARY_FOLDER_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string name =
        (std::filesystem::temp_directory_path() / "linux-shell-test.XXXXXX")
            .string();
    if (mkdtemp(&name[0]) != nullptr)
      path_ = name;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty())
      std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;

  const std::string &path() const { return path_; }

  // Writes a file below the folder, making the folders on its way. A
  // folder that could not be made shows when the file is read back.
  std::string write(const std::string &relative, const std::string &text) {
    const std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }

private:
  std::string path_;
};

#endif
