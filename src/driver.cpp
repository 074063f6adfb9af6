#include "driver.h"

#include "contact.h"
#include "folder_id.h"
#include "folder_table.h"

namespace {

int write_usage(std::FILE *out) {
  std::fputs("format: SHGetSpecialFolderLocation FOLDER_ID\nFOLDER_ID's:\n",
             out);
  for (std::size_t i = 0; i < folder_count; ++i)
    std::fprintf(out, "%s - %d\n", folder_names[i],
                 static_cast<int>(folder_ids[i]));
  std::fputs("\nsend bugs to <" TOOL_CONTACT ">\n", out);
  return 0;
}

int look_up(std::int32_t folder_id, shell::Shell &shell, std::FILE *out) {
  shell::Allocator *allocator = nullptr;
  if (shell::failed(shell.get_malloc(&allocator)))
    return 1;

  shell::ItemIdList *list = nullptr;
  if (!shell::failed(
          shell.get_special_folder_location(nullptr, folder_id, &list))) {
    char path[shell::path_buffer_size] = "";
    shell.get_path_from_id_list(list, path);
    // The buffer's last byte stays zero whatever the shell wrote before it.
    path[sizeof path - 1] = '\0';
    std::fputs(folder_name_for_id(folder_id), out);
    std::fputc('\n', out);
    std::fputs(path, out);
    std::fputc('\n', out);
    allocator->free(list);
  }
  allocator->release();
  return 0;
}

int dispatch(int argc, const char *const *argv, shell::Shell &shell,
             std::FILE *out) {
  if (argc < 2)
    return write_usage(out);
  const FolderIdParse id = parse_folder_id(argv[1]);
  if (id.end == 0 || id.value < 0) {
    std::fputs("Invalid ID given\n", out);
    return 1;
  }
  return look_up(id.value, shell, out);
}

} // namespace

int run_tool(int argc, const char *const *argv, shell::Shell &shell,
             std::FILE *out) {
  const int status = dispatch(argc, argv, shell, out);
  // A failed write changes nothing: the status is the lookup's.
  std::fflush(out);
  return status;
}
