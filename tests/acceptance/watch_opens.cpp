// Runs a command and tells whether it opened a file: inotify records every
// open of the file's inode, through whatever name or link, as it happens,
// so that the answer does not depend on timing.
//
// usage: watch_opens PATH COMMAND [ARG...]
//   exits with the command's status, or with 99 (and says so on standard
//   error) when PATH was opened while it ran; 2 when it cannot watch.
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fputs("usage: watch_opens PATH COMMAND [ARG...]\n", stderr);
    return 2;
  }
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, argv[1], IN_OPEN) < 0) {
    std::perror("watch_opens: inotify");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0)
    return 2;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child)
    return 2;
  char event[sizeof(inotify_event) + 256];
  if (read(watch, event, sizeof event) > 0) {
    std::fprintf(stderr, "watch_opens: %s was opened\n", argv[1]);
    return 99;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
