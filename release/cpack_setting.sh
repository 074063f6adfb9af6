#!/bin/sh
# Prints a setting that CMake gave CPack in a build tree (its
# CPackConfig.cmake): the package's name or version, say.
#
# usage: release/cpack_setting.sh BUILD_DIR NAME
set -eu
sed -n "s/^set($2 \"\(.*\)\")$/\1/p" "$1/CPackConfig.cmake"
