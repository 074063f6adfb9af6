#!/bin/sh
# The files of the sources, a line each, in name order, as the release's
# source tarball holds them: in a git checkout, the ones that git tracks,
# as they stand in the work tree; in a tree unpacked from the source
# tarball, the ones that it lists in packaging/source_files; in another
# archive of a commit (git archive, a code host's download), every file but
# the build trees. A file that lies in the tree and is none of these (a
# key kept there, a test's leftover) is not one of the sources.
#
# usage: packaging/source_files.sh   (in the work tree)
set -eu
if [ "$(sh packaging/source_commit.sh origin 2>/dev/null)" = git ]; then
  git -c safe.directory="$(pwd -P)" ls-files
elif [ -f packaging/source_files ]; then
  cat packaging/source_files
else
  find . \( -path ./build -o -path ./.git \) -prune -o \( -type f -o -type l \) -print | sed 's|^\./||'
fi | LC_ALL=C sort
