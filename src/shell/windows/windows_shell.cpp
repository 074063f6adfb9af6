// The Windows shell: SHELL32's special-folder operations. The path is taken
// in UTF-16 and given in the ANSI code page only where it is a file-system
// path and its conversion is exact.
#include <shlobj.h>
#include <windows.h>

#include "shell/shell.h"
#include "shell/windows/ansi_path.h"
#include "shell/windows/file_system_path.h"

namespace shell {

static_assert(path_buffer_size == MAX_PATH, "the path buffer is MAX_PATH");

namespace {

class WindowsAllocator final : public Allocator {
public:
  void free(ItemIdList *list) override {
    malloc_->Free(reinterpret_cast<ITEMIDLIST *>(list));
  }
  void release() override {
    malloc_->Release();
    malloc_ = nullptr;
  }

  IMalloc *malloc_ = nullptr;
};

class WindowsShell final : public Shell {
public:
  Status get_malloc(Allocator **allocator) override {
    const HRESULT status = SHGetMalloc(&allocator_.malloc_);
    if (SUCCEEDED(status))
      *allocator = &allocator_;
    return status;
  }

  Status get_special_folder_location(Window *owner, std::int32_t folder_id,
                                     ItemIdList **list) override {
    ITEMIDLIST *item = nullptr;
    const HRESULT status = SHGetSpecialFolderLocation(
        reinterpret_cast<HWND>(owner), folder_id, &item);
    if (SUCCEEDED(status))
      *list = reinterpret_cast<ItemIdList *>(item);
    return status;
  }

  void get_path_from_id_list(const ItemIdList *list, char *path) override {
    // The shell writes MAX_PATH wide characters at most; the one behind
    // them stays zero, so that the checks below end within the buffer.
    wchar_t wide[MAX_PATH + 1] = L"";
    // A namespace name that the shell gives as a virtual folder's path is
    // no path: the path line stays empty, as Windows's own shell leaves it.
    if (SHGetPathFromIDListW(reinterpret_cast<const ITEMIDLIST *>(list),
                             wide) &&
        is_file_system_path(wide))
      ansi_path_from_wide(GetACP(), wide, path);
  }

private:
  WindowsAllocator allocator_;
};

} // namespace

Shell &platform_shell() {
  static WindowsShell shell;
  return shell;
}

} // namespace shell
