#!/bin/sh
# What the sources were made from: in a git checkout (whose top is this
# work tree), git's last commit; in an archive of a commit, the record
# that git wrote into packaging/source_commit as it made the archive.
# Neither (files copied by hand, say) is no commit: it says what to do and
# exits with 1.
#
# usage: packaging/source_commit.sh commit|time|changes|origin   (in the work tree)
#   commit   the commit's id
#   time     its time, in seconds since 1970
#   changes  "as committed", or "with changes that are not committed"
#            (an archive is as committed)
#   origin   git or archive
set -eu
what=${1:-}
case $what in
commit | time | changes | origin) ;;
*) echo "usage: packaging/source_commit.sh commit|time|changes|origin" >&2; exit 2 ;;
esac
top=$(pwd -P)
# The work tree's git, even where git would refuse it as another user's.
git() { command git -c safe.directory="$top" "$@"; }
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$top" ] &&
  git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  case $what in
  commit) git rev-parse HEAD ;;
  time) git log -1 --format=%ct ;;
  changes)
    if [ -z "$(git status --porcelain --untracked-files=no)" ]; then
      echo "as committed"
    else
      echo "with changes that are not committed"
    fi ;;
  origin) echo git ;;
  esac
  exit 0
fi
record=$top/packaging/source_commit
commit=$(sed -n 's/^commit: \([0-9a-f]\{40\}\)$/\1/p' "$record" 2>/dev/null || true)
time=$(sed -n 's/^time: \([0-9][0-9]*\)$/\1/p' "$record" 2>/dev/null || true)
if [ -z "$commit" ] || [ -z "$time" ]; then
  echo "source_commit.sh: $top is neither a git checkout nor an archive of a commit," >&2
  echo "source_commit.sh: so no commit is known for it. Clone the repository, or unpack" >&2
  echo "source_commit.sh: the release's source tarball (or a git archive of a commit)." >&2
  exit 1
fi
case $what in
commit) echo "$commit" ;;
time) echo "$time" ;;
changes) echo "as committed" ;;
origin) echo archive ;;
esac
