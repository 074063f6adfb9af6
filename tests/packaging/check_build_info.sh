#!/bin/sh
# BUILDINFO's commit and work-tree lines, both ways: in a git repository of
# the test's own, as committed, with an untracked file (which no build
# reads from a release's commit), and with a committed file changed.
#
# usage: check_build_info.sh BUILD_INFO_SH
set -u
. "$(dirname "$0")/../lib.sh"
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
make_work
command -v git >/dev/null || fail "no git, which BUILDINFO is made with"

cd "$work" || exit 2
git="git -c user.name=test -c user.email=test@example.invalid -c init.defaultBranch=main"
$git init -q . && echo one >file && $git add file && $git commit -q -m one || exit 2
info() { SOURCE_DATE_EPOCH=1234 sh "$script" >"$work/info" 2>"$work/err" || fail "build_info.sh: $(cat "$work/err")"; }
line() { sed -n "s/^$1: //p" "$work/info"; }

info
[ "$(line commit)" = "$(git rev-parse HEAD)" ] || fail "commit is '$(line commit)'"
[ "$(line 'work tree')" = "as committed" ] || fail "a clean tree: work tree is '$(line 'work tree')'"
[ "$(line SOURCE_DATE_EPOCH)" = 1234 ] || fail "SOURCE_DATE_EPOCH is '$(line SOURCE_DATE_EPOCH)'"
echo untracked >other
info
[ "$(line 'work tree')" = "as committed" ] || fail "an untracked file: work tree is '$(line 'work tree')'"
echo two >file
info
[ "$(line 'work tree')" = "with changes that are not committed" ] ||
  fail "a changed file: work tree is '$(line 'work tree')'"
echo "BUILDINFO tells a committed tree from a changed one"
