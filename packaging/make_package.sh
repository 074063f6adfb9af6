#!/bin/sh
# Makes the release package of a build tree with CPack, under fakeroot, so
# that every member is owned by root whoever builds it (CPack records the
# owners it sees). The modes are the staging tree's (staging_modes.cmake).
# tools/package, tools/rebuild-release and the packaging tests all make
# packages this way.
#
# usage: packaging/make_package.sh BUILD_DIR OUT_DIR [GENERATOR]
set -eu
build=$1 out=$2
shift 2
exec fakeroot cpack --config "$build/CPackConfig.cmake" -B "$out" ${1:+-G "$1"}
