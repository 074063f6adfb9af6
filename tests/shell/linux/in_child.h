// Runs steps in a child process of its own, for a test whose steps change
// what belongs to the process (its limits, its ids, a state kept from one
// call to the next), so that the test process and the tests after it keep
// theirs. Gives the child's exit status: 0 when steps returned true, 1
// when false, -1 when no child could be made or it did not exit.
#ifndef TESTS_SHELL_LINUX_IN_CHILD_H
#define TESTS_SHELL_LINUX_IN_CHILD_H

#include <sys/wait.h>
#include <unistd.h>

template <typename Steps> int in_child(Steps steps) {
  const pid_t child = fork();
  if (child == 0)
    _exit(steps() ? 0 : 1);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

#endif
