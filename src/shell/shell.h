// The boundary between the tool and the platform's shell: the five operations
// the tool needs to turn a folder ID into a path. No platform type shows here;
// each platform's implementation lives in its own source file.
#ifndef SHELL_SHELL_H
#define SHELL_SHELL_H

#include <cstddef>
#include <cstdint>

namespace shell {

// The platform's longest path, terminating zero included: MAX_PATH on
// Windows, PATH_MAX on Linux. Each implementation checks it against its
// platform's own constant.
#if defined(_WIN32)
inline constexpr std::size_t path_buffer_size = 260;
#else
inline constexpr std::size_t path_buffer_size = 4096;
#endif

// A shell status: negative means failure, as with the Windows HRESULT.
using Status = std::int32_t;

inline bool failed(Status status) { return status < 0; }

// The failure of a shell that ran out of memory or another resource
// (E_OUTOFMEMORY): the folder was not looked up, which is no answer.
inline constexpr Status out_of_memory = static_cast<Status>(0x8007000EU);

// The shell's description of a folder. Only the shell that made it looks
// inside.
struct ItemIdList;

// A window that owns the shell's user interface, if it shows one.
struct Window;

// The shell's allocator, which owns the item lists it hands out.
class Allocator {
public:
  virtual void free(ItemIdList *list) = 0;
  virtual void release() = 0;

protected:
  ~Allocator() = default;
};

class Shell {
public:
  // On success, *allocator holds a reference that the caller releases.
  virtual Status get_malloc(Allocator **allocator) = 0;
  // Locates a special folder. On success, *list is the caller's to free
  // through the allocator.
  virtual Status get_special_folder_location(Window *owner,
                                             std::int32_t folder_id,
                                             ItemIdList **list) = 0;
  // Writes the folder's file-system path, zero-terminated, into a buffer of
  // path_buffer_size bytes, or leaves the buffer as it is when the folder has
  // no path that fits.
  virtual void get_path_from_id_list(const ItemIdList *list, char *path) = 0;

protected:
  ~Shell() = default;
};

// The shell of the platform this program was built for.
Shell &platform_shell();

} // namespace shell

#endif
