#!/bin/sh
# The release's source tarball builds the release without git: unpacked in
# a fresh folder, with a PATH that finds every program of this machine but
# git, the Linux workflow passes with nothing "not checked" that this
# checkout's own run checks (but what needs git itself), and tools/package
# makes files byte-identical to RELEASE_DIR's; the tree then holds no file
# that the tarball does not list, and a source tarball made there again is
# the release's, a private key left in the tree kept out of it. Files
# copied without git or the record make no release: tools/package refuses
# and says what to do.
#
# usage: check_source_tarball.sh RELEASE_DIR DESCRIPTION   (in the work tree)
#   DESCRIPTION  the release's, which names the source tarball
set -u
. "$(dirname "$0")/../tests/lib.sh"
release=$(cd "$1" && pwd) || exit 2
make_work
tarball=$release/$(sh packaging/description.sh "$2" files kind=source) ||
  fail "the release's description names no source tarball"
tar -xzf "$tarball" -C "$work" || fail "cannot unpack $tarball"
src=$work/$(basename "$tarball" .tar.gz)
# A folder of links to every program on PATH but git, which becomes the
# whole PATH (with sbin, as the tests add it); every user reaches it, as
# the tests that run as nobody need their programs.
chmod 755 "$work" || exit 2
path_without "$work/bin" git
# without_git COMMAND...: runs COMMAND in $src where no git can be found.
# Python writes its bytecode, as in a user's shell.
without_git() { (cd "$src" && unset PYTHONDONTWRITEBYTECODE && PATH=$work/bin exec "$@"); }
without_git sh -c '! command -v git >/dev/null' || fail "git is still there"

# The linux workflow passes there, with only what needs git itself not
# checked beyond what this checkout's run did not check.
workflow_without_git() {
  echo "the linux workflow from $(basename "$tarball"), without git"
  without_git cmake --workflow --preset linux >"$work/log" 2>&1 ||
    { tail -n 60 "$work/log"; fail "the linux workflow from the source tarball"; }
  sh tests/report_skips.sh build/linux | sed 's/^linux: //' | sort >"$work/here"
  sh tests/report_skips.sh "$src/build/linux" | sed 's/^linux: //' | sort >"$work/there"
  more=$(comm -13 "$work/here" "$work/there" | grep -v '(no git here)')
  [ -z "$more" ] || fail "not checked from the source tarball, though checked here: $more"
}

# tools/package there makes the release bit for bit.
release_without_git() {
  echo "tools/package from $(basename "$tarball"), without git"
  without_git env -u SOURCE_DATE_EPOCH tools/package >"$work/log" 2>&1 ||
    { tail -n 60 "$work/log"; fail "tools/package from the source tarball"; }
  cmp -s "$release/SHA256SUMS" "$src/build/packages/SHA256SUMS" ||
    { diff "$release/SHA256SUMS" "$src/build/packages/SHA256SUMS"; fail "the release differs"; }
}

# After the tests and the release's checks there, the tree holds no file
# that the tarball does not list, and still makes the release's source
# tarball: they wrote nothing into it.
sources_untouched() {
  added=$(cd "$src" && find . -path ./build -prune -o -type f -print | sed 's|^\./||' | LC_ALL=C sort |
    LC_ALL=C comm -13 packaging/source_files - | head -n 5)
  [ -z "$added" ] || fail "the tests wrote into the sources: $added"
  mkdir "$work/again" || exit 2
  without_git sh release/make_source_tarball.sh "$work/again" "$(basename "$tarball")" ||
    fail "no source tarball from the tree after its tests"
  cmp -s "$tarball" "$work/again/$(basename "$tarball")" ||
    fail "the tests changed the sources: their source tarball is no longer the release's"
}

# A private key that lies in the unpacked tree stays out of the source
# tarball made there again.
stray_key_stays_out() {
  (umask 077 && echo "not for anyone" >"$src/signing-key.pem") || exit 2
  rm -rf "$work/again" && mkdir "$work/again" || exit 2
  without_git sh release/make_source_tarball.sh "$work/again" "$(basename "$tarball")" ||
    fail "no source tarball from the tree with a stray key"
  ! tar -tzf "$work/again/$(basename "$tarball")" | grep -q 'signing-key\.pem' ||
    fail "the source tarball made again packs a key that lay in the tree"
  cmp -s "$tarball" "$work/again/$(basename "$tarball")" || fail "a stray key changes the source tarball"
  rm "$src/signing-key.pem"
}

# The same files without the record: no commit is known, and
# tools/package says what to do.
no_record_no_release() {
  sed -i -e 's/^commit: .*/commit: $Format:%H$/' -e 's/^time: .*/time: $Format:%ct$/' \
    "$src/packaging/source_commit"
  rm -rf "$src/build/packages"
  without_git tools/package >"$work/log" 2>&1 && fail "tools/package made a release without a commit"
  grep -q 'Clone the repository, or unpack' "$work/log" || { cat "$work/log"; fail "the refusal does not say what to do"; }
}

workflow_without_git
release_without_git
sources_untouched
stray_key_stays_out
no_record_no_release
echo "the source tarball builds the release bit for bit without git; files without a record make none"
