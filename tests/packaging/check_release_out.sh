#!/bin/sh
# The release's recipe empties OUT only when all it holds is a release: a
# folder that holds anything else (a file that no SHA256SUMS there lists,
# a folder), a file or a link named as OUT stops it with status 1 before
# it builds anything, and what was there stays. The recipe runs in a tree
# of its own that an archive's record names a commit for.
#
# usage: check_release_out.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
make_work
tree=$work/tree
mkdir -p "$tree/release" "$tree/packaging" || exit 2
cp "$1/release/build_release.sh" "$tree/release/" && cp "$1/packaging/source_commit.sh" "$tree/packaging/" ||
  exit 2
printf 'commit: %040d\ntime: 1700000000\n' 0 >"$tree/packaging/source_commit"
# row WHY SETUP: SETUP (shell, in the tree) lays out out; the recipe must
# stop and leave it as it was.
row() {
  rm -rf "$tree/out" "$tree/elsewhere" "$tree/trees" || exit 2
  (cd "$tree" && eval "$2") || exit 2
  before=$(cd "$tree" && find out elsewhere -print0 2>/dev/null | xargs -0 stat -c '%n %s %F' 2>/dev/null)
  said=$(cd "$tree" && sh release/build_release.sh trees out 2>&1)
  status=$?
  [ "$status" -eq 1 ] || fail "$1: status $status, not 1: $said"
  case $said in *"name another"*) ;; *) fail "$1: it does not say to name another folder: $said" ;; esac
  after=$(cd "$tree" && find out elsewhere -print0 2>/dev/null | xargs -0 stat -c '%n %s %F' 2>/dev/null)
  [ "$before" = "$after" ] || fail "$1: what was there changed: $after"
  [ ! -e "$tree/trees" ] || fail "$1: it made its trees"
  echo "ok: $1"
}
row "a folder with a file of someone's" 'mkdir out && echo notes >out/notes.txt'
row "a release with a file more" 'mkdir out && echo x >out/a && (cd out && sha256sum a >SHA256SUMS) && echo notes >out/notes.txt'
row "a folder with a folder in it" 'mkdir -p out/sub'
row "a file" 'echo notes >out'
row "a link to a folder" 'mkdir elsewhere && echo notes >elsewhere/notes.txt && ln -s elsewhere out'
row "a release with a link to nowhere" 'mkdir out && echo x >out/a && (cd out && sha256sum a >SHA256SUMS) && ln -s nowhere out/notes'
row "a link to a folder that holds a release" 'mkdir elsewhere && echo x >elsewhere/a && (cd elsewhere && sha256sum a >SHA256SUMS) && ln -s elsewhere out'
echo "ok: the recipe leaves alone an OUT that holds more than a release, and stops"
