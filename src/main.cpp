/*
 * Readies the process, then hands arguments, shell and output to run_tool.
 */
#include "driver.h"
#include "shell/output.h"
#include "shell/process.h"
#include "shell/shell.h"

int main(int argc, char **argv) {
  shell::prepare_process();
  return run_tool(argc, argv, shell::platform_shell(),
                  shell::standard_output());
}
