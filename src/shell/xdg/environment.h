// What the freedesktop shell asks of the system it runs on: the process
// environment, the user's passwd entry, the file system's folders and one
// file read. The program answers from the system itself (linux/), the
// tests from fixtures. No system type shows here.
#ifndef SHELL_XDG_ENVIRONMENT_H
#define SHELL_XDG_ENVIRONMENT_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace shell {

// The most of a file that a read gives, and one byte more, so that the
// reader can tell a file that goes on beyond it.
inline constexpr std::size_t file_read_limit = 64 * 1024;

// How a read of a file ended.
enum class FileRead {
  text,       // a regular file was read: its first bytes are the text
  absent,     // nothing has that name (no entry, or a file on the way)
  unreadable, // something is there that was not read: not a regular
              // file, no right to it or to a folder on the way, no safe
              // way to open it, or a failed read
  limit,      // a limit of the process or the system (descriptors,
              // memory) stopped the read
};

struct FileText {
  FileRead outcome;
  std::string_view text; // empty unless outcome is text
};

// A folder held open so that folders can be made inside it, whatever
// happens to its name meanwhile; a negative value is none.
enum class Directory : int { none = -1 };

inline bool is_open(Directory directory) {
  return static_cast<int>(directory) >= 0;
}

// The questions come first; the operations that change the world (a
// folder opened, made or closed) are not const. None of them throws: each
// tells its outcome by what it gives.
class Environment {
public:
  // The variable's value, or null when it is unset.
  virtual const char *variable(const char *name) const noexcept = 0;
  // The home directory of the user's passwd entry, or null.
  virtual const char *passwd_home() const noexcept = 0;
  // Whether path names a directory, symbolic links followed.
  virtual bool is_directory(const char *path) const noexcept = 0;
  // The first file_read_limit + 1 bytes of the regular file at path, or
  // all of it when it is shorter, and how the read ended. Only a regular
  // file is opened, whatever takes its name meanwhile: opening some others
  // does something (a tape rewinds, a terminal becomes the controlling
  // one, a FIFO counts a reader, or blocks). A regular file that cannot be
  // opened without that risk is unreadable. The text stays valid until the
  // next read.
  virtual FileText read_regular_file(const char *path) const noexcept = 0;

  // Opens the directory at path, symbolic links followed, or gives none.
  virtual Directory open_directory(const char *path) noexcept = 0;
  // Makes the folder name, a single component, inside parent with exactly
  // mode whatever the umask (never, even for a moment, with more), and
  // opens it without following a symbolic link, so that what is made next
  // goes inside it even if its name is swapped for a link. What it opens
  // is used only when it is, as far as the system can tell, the folder
  // just made: the effective user's, empty, and of mode (a set-group-ID
  // bit aside); only then is its mode set once more. A folder of that name
  // that another process made before mkdirat is opened as it is, its mode
  // untouched, when it is the effective user's; another user's is not
  // opened. None when nothing was made and opened: something else
  // stands there (a file, a symbolic link, dangling or not, which is never
  // followed), parent is not writable or on a read-only file system, or
  // another folder took the new one's place before it was opened.
  virtual Directory make_directory(Directory parent, const char *name,
                                   std::uint32_t mode) noexcept = 0;
  virtual void close_directory(Directory directory) noexcept = 0;

  // Whether any call so far met a limit of the process or the system (out
  // of descriptors or memory): what the calls gave may then be no answer.
  // What a call made before it met the limit stays as it was made.
  virtual bool limit_met() const noexcept = 0;

protected:
  ~Environment() = default;
};

} // namespace shell

#endif
