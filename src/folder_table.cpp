/*
 * Maps folder IDs to names through two parallel arrays, which the usage listing walks and the
 * lookup searches.
 */
#include "folder_table.h"

#include <iterator>

// The build compares only the lengths: two IDs swapped here would still compile, each under the
// other's name.
const std::int32_t folder_ids[] = {
    26, 10, 25, 23, 22, 24, 3, 0, 16, 17, 20,
    19, 18, 5,  4,  27, 2,  8, 9, 11, 7,  21,
};

const char *const folder_names[] = {
    "CSIDL_APPDATA",
    "CSIDL_BITBUCKET",
    "CSIDL_COMMON_DESKTOPDIRECTORY",
    "CSIDL_COMMON_PROGRAMS",
    "CSIDL_COMMON_STARTMENU",
    "CSIDL_COMMON_STARTUP",
    "CSIDL_CONTROLS",
    "CSIDL_DESKTOP",
    "CSIDL_DESKTOPDIRECTORY",
    "CSIDL_DRIVES",
    "CSIDL_FONTS",
    "CSIDL_NETHOOD",
    "CSIDL_NETWORK",
    "CSIDL_PERSONAL",
    "CSIDL_PRINTERS",
    "CSIDL_PRINTHOOD",
    "CSIDL_PROGRAMS",
    "CSIDL_RECENT",
    "CSIDL_SENDTO",
    "CSIDL_STARTMENU",
    "CSIDL_STARTUP",
    "CSIDL_TEMPLATES",
};

// An ID or a name left out, or one too many, fails the build.
static_assert(std::size(folder_ids) == std::size(folder_names),
              "every folder ID needs a name, and every name an ID");

const std::size_t folder_count = std::size(folder_ids);

const char *folder_name_for_id(std::int32_t id) {
  for (std::size_t i = 0; i < folder_count; ++i) {
    // Flag bits count too: 5 stops at index 13, CSIDL_PERSONAL, while 0x8005 matches no row and
    // gets the empty name.
    if (folder_ids[i] == id)
      return folder_names[i];
  }
  return "";
}
