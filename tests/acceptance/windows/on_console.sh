#!/bin/sh
# Runs a command on a pseudo-terminal, where a Windows program under Wine
# has a console, and writes what the terminal got on standard output with
# the console's cursor and title sequences taken out. The terminal passes
# on what the console writes as it is (stty -onlcr), so a line that ends in
# LF alone shows as such. The command's standard error goes to ERR; the
# exit status is the command's.
#
# usage: on_console.sh ERR COMMAND [ARG...]
set -u
. "$(dirname "$0")/../../lib.sh"
err=$1
shift
make_work
terminal=$work/terminal
# script runs a shell command line: quote every word of it.
script -qec "stty -onlcr;$(quote_words "$@") 2>'$err'" /dev/null </dev/null >"$terminal"
status=$?
LC_ALL=C sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\x1b\][^\x07]*\x07//g' "$terminal"
exit $status
