#!/bin/sh
# The publisher's settings are committed (cmake/publisher.cmake): a tree
# configured with -D for any of them stops, and says where to set it, since
# a rebuild of the release from the commit could not know the value.
#
# usage: check_publisher_setting.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source=$1
make_work
dump_on_fail "$work/log"
for setting in TOOL_CONTACT=bugs@example.net TOOL_RELEASE_URL=https://downloads.example.net/x \
  TOOL_HOMEPAGE_URL=https://example.net/x; do
  rm -rf "$work/tree"
  cmake -S "$source" -B "$work/tree" "-D$setting" >"$work/log" 2>&1 &&
    fail "-D$setting was taken"
  grep -q "${setting%%=*} is set in cmake/publisher.cmake" "$work/log" ||
    fail "-D$setting stopped without naming cmake/publisher.cmake"
  echo "ok: -D$setting stops, naming cmake/publisher.cmake"
done
