#!/bin/sh
# What a run of the tests may not leave behind, as tools/test checks it:
# record notes, in the folder STATE, the files of the sources outside
# build/ and .git/, this user's entries in TMPDIR (or /tmp) and the
# shared folders of the tests (tests/lib.sh, shared_folders), which lie
# in /tmp whatever TMPDIR says; compare then fails, naming them, on a file
# added to the sources, anything in HOME, a new entry of this user's in
# TMPDIR or a new shared folder.
#
# usage: tools/checks/leftovers.sh record|compare STATE   (in the work tree)
set -u
[ $# -eq 2 ] && { [ "$1" = record ] || [ "$1" = compare ]; } ||
  { echo "usage: tools/checks/leftovers.sh record|compare STATE" >&2; exit 2; }
what=$1 state=$2
tmp=${TMPDIR:-/tmp}
sources() { find . \( -path ./build -o -path ./.git \) -prune -o -print | LC_ALL=C sort; }
own_tmp_entries() {
  find "$tmp" -mindepth 1 -maxdepth 1 -user "$(id -u)" -exec basename {} \; 2>/dev/null | LC_ALL=C sort
}
shared_folders() { sh -c '. tests/lib.sh && shared_folders' | LC_ALL=C sort; }
if [ "$what" = record ]; then
  mkdir -p "$state" || exit 2
  sources >"$state/sources" && own_tmp_entries >"$state/tmp" && shared_folders >"$state/shared" || exit 2
  exit 0
fi
for file in sources tmp shared; do
  [ -f "$state/$file" ] || { echo "leftovers.sh: no record in $state" >&2; exit 2; }
done
# new LIST COMMAND...: the lines that COMMAND prints and LIST lacks, on one
# line, at most five of them.
new() {
  list=$1
  shift
  "$@" | LC_ALL=C comm -13 "$list" - | head -n 5 | tr '\n' ' '
}
status=0
left=$(new "$state/sources" sources)
[ -z "$left" ] || { echo "the tests wrote into the sources: $left" >&2; status=1; }
left=$(find "$HOME" -mindepth 1 -maxdepth 1 -exec basename {} \; 2>/dev/null | head -n 5 | tr '\n' ' ')
[ -z "$left" ] || { echo "the tests wrote into HOME ($HOME): $left" >&2; status=1; }
left=$(new "$state/tmp" own_tmp_entries)
[ -z "$left" ] || { echo "the tests left in $tmp: $left" >&2; status=1; }
left=$(new "$state/shared" shared_folders)
[ -z "$left" ] || { echo "the tests left shared folders: $left" >&2; status=1; }
exit "$status"
