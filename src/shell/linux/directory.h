// Folders by descriptor on Linux, as Environment's open_directory,
// make_directory and close_directory promise them (shell/xdg/
// environment.h): made with exactly their mode, opened without following
// a link, and used only when they are the folder just made.
#ifndef SHELL_LINUX_DIRECTORY_H
#define SHELL_LINUX_DIRECTORY_H

#include <cstdint>

#include "shell/xdg/environment.h"

namespace shell {

Directory open_directory(const char *path) noexcept;
Directory make_directory(Directory parent, const char *name,
                         std::uint32_t mode) noexcept;
void close_directory(Directory directory) noexcept;

} // namespace shell

#endif
