// The safe read of a regular file on Linux, as Environment's
// read_regular_file promises it (shell/xdg/environment.h): the name
// looked up once without opening what it names, the file opened through
// procfs's folder of descriptors, and how the read ended told.
#ifndef SHELL_LINUX_REGULAR_FILE_H
#define SHELL_LINUX_REGULAR_FILE_H

#include "shell/xdg/environment.h"

namespace shell {

FileText read_regular_file(const char *path) noexcept;

// Opens the regular file at path for reading as read_regular_file does,
// and gives the descriptor, or -1 and how the open ended (outcome text on
// success).
int open_regular_file(const char *path, FileRead *outcome) noexcept;

} // namespace shell

#endif
