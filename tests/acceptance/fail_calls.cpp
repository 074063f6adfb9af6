// Loaded into the program with LD_PRELOAD: system calls fail as the system
// makes them fail when out of descriptors or memory, or for any other
// reason. FAIL_CALLS lists the failures, blank-separated, each
// CALL:SUFFIX:ERROR, CALL:SUFFIX:ERROR:TIMES or CALL:SUFFIX:ERROR:+PASSED:
// every CALL whose path ends in SUFFIX fails with ERROR (a name from the
// table below), or only the first TIMES (a digit) of them, or all but the
// first PASSED (a digit). CALL is stat (the path looked at), mkdirat (the
// name made), fstat, read or write (the path of the file, through its
// descriptor) or getpwuid (SUFFIX empty: every lookup fails).
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct ErrorName {
  const char *name;
  int error;
};

const ErrorName error_names[] = {
    {"EMFILE", EMFILE}, {"ENFILE", ENFILE}, {"ENOMEM", ENOMEM},
    {"ERANGE", ERANGE}, {"EACCES", EACCES}, {"ENOSPC", ENOSPC},
    {"EIO", EIO},       {"EINTR", EINTR},
};

// How many calls each item of FAIL_CALLS, by its place, has matched, and
// how many it has failed.
int matched_so_far[16];
int failed_so_far[16];

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         text.substr(text.size() - suffix.size()) == suffix;
}

// The error that FAIL_CALLS gives call on path, or 0.
int planted_error(std::string_view call, std::string_view path) {
  const char *calls = std::getenv("FAIL_CALLS");
  if (calls == nullptr)
    return 0;
  std::string_view rest(calls);
  for (int place = 0; !rest.empty(); ++place) {
    const std::size_t blank = rest.find(' ');
    std::string_view item = rest.substr(0, blank);
    rest.remove_prefix(blank == std::string_view::npos ? rest.size()
                                                       : blank + 1);
    int times = -1; // every time
    int passed = 0;
    const bool digit =
        !item.empty() && item.back() >= '0' && item.back() <= '9';
    if (digit && item.size() > 3 && item.substr(item.size() - 3, 2) == ":+") {
      passed = item.back() - '0';
      item.remove_suffix(3);
    } else if (digit && item.size() > 2 && item[item.size() - 2] == ':') {
      times = item.back() - '0';
      item.remove_suffix(2);
    }
    const std::size_t first = item.find(':');
    const std::size_t last = item.rfind(':');
    if (first == std::string_view::npos || first == last || place >= 16)
      std::abort();
    if (item.substr(0, first) != call ||
        !ends_with(path, item.substr(first + 1, last - first - 1)) ||
        matched_so_far[place]++ < passed ||
        (times >= 0 && failed_so_far[place] >= times))
      continue;
    for (const ErrorName &e : error_names) {
      if (item.substr(last + 1) == e.name) {
        ++failed_so_far[place];
        return e.error;
      }
    }
    std::abort();
  }
  return 0;
}

template <typename Function> Function real(const char *name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The error planted for call on the file open at fd, or 0.
int planted_error_at(std::string_view call, int fd) {
  char link[32];
  char path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0)
    return 0;
  path[length] = '\0';
  return planted_error(call, path);
}

} // namespace

extern "C" int stat(const char *path, struct stat *st) noexcept {
  if (const int error = planted_error("stat", path)) {
    errno = error;
    return -1;
  }
  return real<int (*)(const char *, struct stat *)>("stat")(path, st);
}

extern "C" int mkdirat(int parent, const char *name, mode_t mode) noexcept {
  if (const int error = planted_error("mkdirat", name)) {
    errno = error;
    return -1;
  }
  return real<int (*)(int, const char *, mode_t)>("mkdirat")(parent, name,
                                                             mode);
}

extern "C" int fstat(int fd, struct stat *st) noexcept {
  if (const int error = planted_error_at("fstat", fd)) {
    errno = error;
    return -1;
  }
  return real<int (*)(int, struct stat *)>("fstat")(fd, st);
}

extern "C" ssize_t read(int fd, void *bytes, size_t size) {
  if (const int error = planted_error_at("read", fd)) {
    errno = error;
    return -1;
  }
  return real<ssize_t (*)(int, void *, size_t)>("read")(fd, bytes, size);
}

extern "C" ssize_t write(int fd, const void *bytes, size_t size) {
  if (const int error = planted_error_at("write", fd)) {
    errno = error;
    return -1;
  }
  return real<ssize_t (*)(int, const void *, size_t)>("write")(fd, bytes, size);
}

extern "C" struct passwd *getpwuid(uid_t uid) {
  if (const int error = planted_error("getpwuid", "")) {
    errno = error;
    return nullptr;
  }
  return real<struct passwd *(*)(uid_t)>("getpwuid")(uid);
}
