/* The least that printing the documents folder needs, as a yardstick for the
 * tool's start-up cost: find the home, read user-dirs.dirs once with open and
 * read, take its XDG_DOCUMENTS_DIR line, check with stat that the folder is
 * there, and write the same two lines as the tool. No checks beyond what
 * keeps it in bounds. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void) {
  const char *home = getenv("HOME");
  if (home == NULL || home[0] != '/')
    return 1;
  size_t home_len = strlen(home);
  if (home_len > 2048)
    return 1;

  char path[4096];
  memcpy(path, home, home_len);
  memcpy(path + home_len, "/.config/user-dirs.dirs", 24);

  static char text[65536];
  ssize_t len = 0;
  int fd = open(path, O_RDONLY);
  if (fd >= 0) {
    len = read(fd, text, sizeof text - 1);
    close(fd);
  }
  text[len > 0 ? len : 0] = '\0';

  char out[4096 + 32] = "CSIDL_PERSONAL\n";
  size_t n = 15;
  const char *line = strstr(text, "XDG_DOCUMENTS_DIR=\"$HOME/");
  if (line != NULL) {
    const char *rest = line + 25;
    const char *quote = strchr(rest, '"');
    size_t rest_len = quote != NULL ? (size_t)(quote - rest) : 0;
    if (rest_len > 1024)
      rest_len = 1024;
    memcpy(out + n, home, home_len);
    n += home_len;
    out[n++] = '/';
    memcpy(out + n, rest, rest_len);
    n += rest_len;
  } else {
    memcpy(out + n, home, home_len);
    n += home_len;
    memcpy(out + n, "/Documents", 10);
    n += 10;
  }
  out[n] = '\0';
  struct stat st;
  if (stat(out + 15, &st) != 0 || !S_ISDIR(st.st_mode))
    return 0;
  out[n++] = '\n';
  return write(1, out, n) == (ssize_t)n ? 0 : 1;
}
