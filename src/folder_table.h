// The special folders the tool knows by name, in the shell's CSIDL numbering.
#ifndef FOLDER_TABLE_H
#define FOLDER_TABLE_H

#include <cstddef>
#include <cstdint>

// Two arrays indexed together: entry i is folder_ids[i] named folder_names[i].
// The entries stand in the order of their names, which is the order of the
// usage listing. Their length is set where they are defined, by their rows
// alone; folder_count is that length.
extern const std::int32_t folder_ids[];
extern const char *const folder_names[];
extern const std::size_t folder_count;

// The name of the entry whose ID equals id (all 32 bits compared), or "" when
// the table has no such entry. Never null.
const char *folder_name_for_id(std::int32_t id);

#endif
