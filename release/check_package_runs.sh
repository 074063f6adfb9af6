#!/bin/sh
# tools/package as a caller runs it: with no SOURCE_DATE_EPOCH the release
# carries the last commit's time, and BUILDINFO says so; and its files and
# BUILDINFO are the same bytes whatever the caller's locale, and on a
# machine without zsh, fish and bash-completion. Leaves that release in
# build/packages.
#
# usage: check_package_runs.sh   (in the work tree)
set -u
. "$(dirname "$0")/../tests/lib.sh"
cd "$(dirname "$0")/.." || exit 2
make_work

package() { # LOCALE [COMMAND...]: tools/package in LOCALE, run by COMMAND
  locale=$1
  shift
  "$@" env -u SOURCE_DATE_EPOCH LC_ALL="$locale" LANG="$locale" tools/package >"$work/log" 2>&1 ||
    { tail -n 40 "$work/log"; fail "tools/package in $locale"; }
}
package fr_FR.UTF-8
cp build/packages/SHA256SUMS "$work/SHA256SUMS.fr_FR"
cp build/packages/BUILDINFO "$work/BUILDINFO.fr_FR"
# The C run as on a machine without the completions' shells, which only
# tools/test's docs checks need: no zsh or fish on PATH, and nothing in
# bash-completion's folder, in a mount namespace of its own (as root of a
# user namespace, for a user other than root).
path_without "$work/bin" zsh zsh5 fish
chmod 755 "$work" || exit 2
without_shells() { # COMMAND...
  $in_mount_namespace sh -c '
    [ ! -d /usr/share/bash-completion ] || mount -t tmpfs -o mode=755 tmpfs /usr/share/bash-completion || exit 2
    PATH=$1
    shift
    ! command -v zsh && ! command -v fish && [ ! -e /usr/share/bash-completion/bash_completion ] ||
      { echo "the completions'"'"' shells are still there"; exit 2; }
    exec "$@"' sh "$work/bin" "$@"
}
if mount_namespace; then
  package C without_shells
  shells="in C without zsh, fish and bash-completion"
else
  echo "not checked: the release made without zsh, fish and bash-completion: no mount namespace can be made here to hide them"
  package C
  shells="in C"
fi
commit_time=$(sh packaging/source_commit.sh time) || fail "no commit time for these sources"
epoch=$(sed -n 's/^SOURCE_DATE_EPOCH: //p' build/packages/BUILDINFO)
[ "$epoch" = "$commit_time" ] || fail "BUILDINFO's epoch is '$epoch', the commit's time $commit_time"
for file in SHA256SUMS BUILDINFO; do
  cmp -s "$work/$file.fr_FR" build/packages/$file ||
    { diff "$work/$file.fr_FR" build/packages/$file; fail "the release's $file differs by locale"; }
done
echo "made at the commit's time, $commit_time, and the same in fr_FR.UTF-8 and $shells"
