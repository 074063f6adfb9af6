// The passwd file's text as the static program reads it: the lines read
// from a descriptor in one pass, and the entry of one user among them.
#ifndef SHELL_LINUX_PASSWD_TEXT_H
#define SHELL_LINUX_PASSWD_TEXT_H

#include <sys/types.h>

#include <string_view>

namespace shell {

// Whether line (without its line feed) is the entry of uid, and then its
// home, the sixth field as it stands. A line that starts with + or - is
// NIS compat syntax, which draws entries from (or drops them for) the name
// service: no entry of its own, as the name services' files module reads
// it too.
bool passwd_entry_home(std::string_view line, uid_t uid,
                       std::string_view *home) noexcept;

// The home of uid's first entry in the text that fd reads, up to its end
// or a bound far beyond any passwd file; null when there is none or the
// read fails (a limit that it meets is noted, system_limit.h). A line
// longer than any entry can be is no entry, and is passed over whole,
// however long; the last line needs no line feed. The home stays valid
// until the next call.
const char *passwd_home_in(int fd, uid_t uid) noexcept;

} // namespace shell

#endif
