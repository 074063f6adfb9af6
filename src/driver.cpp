#include "driver.h"

#include <cstdio>

#include "contact.h"
#include "folder_id.h"
#include "folder_table.h"

namespace {

int write_usage(shell::Output &out) {
  out.write_line("format: SHGetSpecialFolderLocation FOLDER_ID");
  out.write_line("FOLDER_ID's:");
  for (std::size_t i = 0; i < folder_count; ++i) {
    // Room for the longest name, " - " and any 32-bit number.
    char line[64];
    const int length =
        std::snprintf(line, sizeof line, "%s - %d", folder_names[i],
                      static_cast<int>(folder_ids[i]));
    if (length > 0 && static_cast<std::size_t>(length) < sizeof line)
      out.write_line({line, static_cast<std::size_t>(length)});
  }
  out.write_line("");
  out.write_line("send bugs to <" TOOL_CONTACT ">");
  return 0;
}

int look_up(std::int32_t folder_id, shell::Shell &shell, shell::Output &out) {
  shell::Allocator *allocator = nullptr;
  if (shell::failed(shell.get_malloc(&allocator)))
    return 1;

  shell::ItemIdList *list = nullptr;
  const shell::Status located =
      shell.get_special_folder_location(nullptr, folder_id, &list);
  if (!shell::failed(located)) {
    // Only the first byte is set: the rest of the buffer stays untouched,
    // which spares the pages that a path does not reach. On the stack, whose
    // pages the start-up has touched already; the lookup's other large
    // buffers are static, so that it runs within a small stack.
    char path[shell::path_buffer_size];
    path[0] = '\0';
    shell.get_path_from_id_list(list, path);
    // The buffer's last byte stays zero whatever the shell wrote before it.
    path[sizeof path - 1] = '\0';
    out.write_line(folder_name_for_id(folder_id));
    out.write_line(path);
    allocator->free(list);
  }
  allocator->release();
  // A shell that ran short of a resource did not look the folder up: that
  // failed run is not told as a folder that is not there.
  return located == shell::out_of_memory ? 1 : 0;
}

int dispatch(int argc, const char *const *argv, shell::Shell &shell,
             shell::Output &out) {
  if (argc < 2)
    return write_usage(out);
  const FolderIdParse id = parse_folder_id(argv[1]);
  if (id.end == 0 || id.value < 0) {
    out.write_line("Invalid ID given");
    return 1;
  }
  return look_up(id.value, shell, out);
}

} // namespace

int run_tool(int argc, const char *const *argv, shell::Shell &shell,
             shell::Output &out) {
  const int status = dispatch(argc, argv, shell, out);
  // Output that did not arrive whole is no answer, whatever the lookup
  // found: a cut path would name another folder.
  if (!out.flush())
    return 1;
  return status;
}
