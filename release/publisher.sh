#!/bin/sh
# Prints one of the publisher's settings as cmake/publisher.cmake sets it
# (set(NAME "VALUE")), for the release's scripts: the key that signs
# SHA256SUMS, the certificate that signs the Windows files. Empty where
# the publisher leaves it empty; a setting that the file does not have is
# an error.
#
# usage: release/publisher.sh NAME
set -eu
[ $# -eq 1 ] || { echo "usage: release/publisher.sh NAME" >&2; exit 2; }
file=$(dirname "$0")/../cmake/publisher.cmake
line=$(grep "^set($1 \"[^\"]*\")\$" "$file") ||
  { echo "publisher.sh: cmake/publisher.cmake sets no $1" >&2; exit 2; }
printf '%s\n' "$line" | sed 's/^[^"]*"\([^"]*\)")$/\1/'
