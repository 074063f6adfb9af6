#include <cstdio>

#include "driver.h"
#include "shell/shell.h"

int main(int argc, char **argv) {
  shell::prepare_process();
  return run_tool(argc, argv, shell::platform_shell(), stdout);
}
