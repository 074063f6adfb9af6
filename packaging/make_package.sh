#!/bin/sh
# Makes the release package of a build tree with CPack, under fakeroot, so
# that every member is owned by root whoever builds it (CPack records the
# owners it sees). The modes are the staging tree's (staging_modes.cmake);
# the files that CPack makes itself, such as the members of a .deb, which
# it records with the modes they have, are made under the umask 022, so
# that they are 0644 whatever the umask of whoever runs it.
# The tarballs and zips then list their members in name order
# (sort_archive.py), not in the order of the file system they were made
# on. tools/package, tools/rebuild-release and the packaging tests all make
# packages this way.
#
# usage: packaging/make_package.sh BUILD_DIR OUT_DIR [GENERATOR]
set -eu
build=$1 out=$2
shift 2
umask 022
fakeroot cpack --config "$build/CPackConfig.cmake" -B "$out" ${1:+-G "$1"}
for archive in "$out"/*.tar.gz "$out"/*.zip; do
  [ ! -f "$archive" ] || /usr/bin/python3 "$(dirname "$0")/sort_archive.py" "$archive"
done
