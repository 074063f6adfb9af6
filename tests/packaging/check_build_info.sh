#!/bin/sh
# BUILDINFO's commit and work-tree lines, each way: in an archive of a
# commit, from the record that git archive writes (no git needed); and in
# a git repository of the test's own, as committed, with an untracked file
# (which no build reads from a release's commit), and with a committed
# file changed. Without git, the repository's rows are not checked, and
# say so.
#
# usage: check_build_info.sh BUILD_INFO_SH
set -u
. "$(dirname "$0")/../lib.sh"
here=$(cd "$(dirname "$1")" && pwd)
make_work
info() { SOURCE_DATE_EPOCH=1234 sh "$here/build_info.sh" >"$work/info" 2>"$work/err" || fail "build_info.sh: $(cat "$work/err")"; }
line() { sed -n "s/^$1: //p" "$work/info"; }

mkdir -p "$work/archive/packaging" || exit 2
recorded=0123456789abcdef0123456789abcdef01234567
printf 'commit: %s\ntime: 1234\n' "$recorded" >"$work/archive/packaging/source_commit"
(cd "$work/archive" && info)
[ "$(line commit)" = "$recorded" ] || fail "an archive: commit is '$(line commit)'"
[ "$(line 'work tree')" = "as committed" ] || fail "an archive: work tree is '$(line 'work tree')'"
[ "$(line SOURCE_DATE_EPOCH)" = 1234 ] || fail "SOURCE_DATE_EPOCH is '$(line SOURCE_DATE_EPOCH)'"

if ! command -v git >/dev/null; then
  echo "not checked: BUILDINFO in a git checkout (no git here)"
  exit 0
fi
mkdir "$work/repository" && cd "$work/repository" || exit 2
git="git -c user.name=test -c user.email=test@example.invalid -c init.defaultBranch=main"
$git init -q . && echo one >file && $git add file && $git commit -q -m one || exit 2
info
[ "$(line commit)" = "$(git rev-parse HEAD)" ] || fail "commit is '$(line commit)'"
[ "$(line 'work tree')" = "as committed" ] || fail "a clean tree: work tree is '$(line 'work tree')'"
echo untracked >other
info
[ "$(line 'work tree')" = "as committed" ] || fail "an untracked file: work tree is '$(line 'work tree')'"
echo two >file
info
[ "$(line 'work tree')" = "with changes that are not committed" ] ||
  fail "a changed file: work tree is '$(line 'work tree')'"
echo "BUILDINFO names an archive's recorded commit, and tells a committed tree from a changed one"
