// The tool's entry routine: usage text, or one folder looked up and reported.
#ifndef DRIVER_H
#define DRIVER_H

#include "shell/output.h"
#include "shell/shell.h"

// Runs the tool on the arguments as the process start-up split them (the
// program's name first) and gives the exit status, 0 or 1. Every line goes
// to out, which has been flushed when this returns; a write that failed
// makes the status 1.
int run_tool(int argc, const char *const *argv, shell::Shell &shell,
             shell::Output &out);

#endif
