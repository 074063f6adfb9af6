#!/bin/sh
# The sources follow the REUSE rules: reuse lint passes on them as the
# source tarball lists them (with .git, in a checkout), so that nothing
# of a build tree or of this machine counts, nor a git checkout that the
# copy lies in; and .reuse/dep5, which gives every file the licence of
# LICENSE, names LICENSE's copyright holder.
#
# usage: check_reuse.sh SOURCE_DIR
set -u
. "$(dirname "$0")/lib.sh"
make_work
mkdir "$work/sources" && source_archive "$1" | (cd "$work/sources" && tar -xf -) ||
  fail "the sources cannot be copied"
(cd "$work/sources" && HOME=$work GIT_CEILING_DIRECTORIES=$work reuse lint) >"$work/out" 2>&1 ||
  { cat "$work/out"; fail "reuse lint"; }
holder=$(sed -n 's/^Copyright (c) //p' "$work/sources/LICENSE")
[ -n "$holder" ] || fail "LICENSE names no copyright holder"
grep -sqxF "Copyright: $holder" "$work/sources/.reuse/dep5" ||
  fail ".reuse/dep5 does not name LICENSE's copyright holder, $holder"
echo "the sources follow the REUSE rules"
