#!/bin/sh
# The release's recipe in a work tree whose path holds a blank, where
# rpmbuild cannot build: it stops at once with status 2 (not 1, a
# rebuild's "differs"), saying what is wrong, before it builds anything.
#
# usage: check_blank_path.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
make_work
for blank in ' ' "$(printf '\t')"; do
  tree=$work/a${blank}b
  mkdir -p "$tree/release" && cp "$1/release/build_release.sh" "$tree/release/" || exit 2
  out=$(cd "$tree" && sh release/build_release.sh trees out 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "a path with a blank: status $status, not 2: $out"
  case $out in *"whose path holds a blank"*) ;; *) fail "a path with a blank: it does not say why: $out" ;; esac
  [ ! -e "$tree/trees" ] && [ ! -e "$tree/out" ] || fail "a path with a blank: it made its folders"
  rm -rf "$tree"
done
echo "ok: a work tree below a path with a blank makes no release, and says why, with status 2"
