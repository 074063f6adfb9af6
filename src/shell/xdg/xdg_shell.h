// A shell for freedesktop systems: the special folders found the XDG way,
// from the base-directory variables and the user's user-dirs.dirs.
#ifndef SHELL_XDG_XDG_SHELL_H
#define SHELL_XDG_XDG_SHELL_H

#include <cstdint>

#include "shell/shell.h"
#include "shell/xdg/environment.h"
#include "shell/xdg/xdg_folders.h"

namespace shell {

// Resolves folder ID folder_id & 0xFF. Of the higher bits only the CSIDL
// flags DONT_VERIFY and CREATE count: a folder with a path that fits is
// located only when it is a directory, unless DONT_VERIFY asks for no
// check; CREATE makes it first when it is missing (folder_check.h). On
// Location::path, path holds it; otherwise path holds the empty string.
// path has room for path_buffer_size bytes.
Location locate_xdg_folder(std::int32_t folder_id, Environment &env,
                           char *path);

struct ItemIdList {
  Location location;
  char path[path_buffer_size];
};

// The shell operations on the freedesktop rules. The tool asks for one
// folder at a time and frees each item list before it asks again, so this
// shell needs only one item list, which the caller hands it when it is
// made: each lookup fills that one, and freeing it or releasing the
// allocator does nothing. The program keeps the item in static storage
// that starts zeroed, so that a lookup touches only the memory pages its
// path fills.
class XdgShell final : public Shell, private Allocator {
public:
  constexpr XdgShell(Environment &env, ItemIdList &item)
      : env_(env), item_(item) {}

  Status get_malloc(Allocator **allocator) override;
  Status get_special_folder_location(Window *owner, std::int32_t folder_id,
                                     ItemIdList **list) override;
  void get_path_from_id_list(const ItemIdList *list, char *path) override;

private:
  void free(ItemIdList *list) override;
  void release() override;

  Environment &env_;
  ItemIdList &item_;
};

} // namespace shell

#endif
