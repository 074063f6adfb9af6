#!/bin/sh
# The docs' examples that use the release files, as they stand there: the
# PowerShell completion names the folder that its zip unpacks to, in the
# line that docs/windows.md gives for the profile; the README's unpacking
# of the source tarball, which ends at the top of the sources, and of the
# x86_64 tarball in a fresh home, after which the program is on PATH; and
# the README's set-up of the tarball's completions, after which bash, fish
# and zsh complete the program's first argument.
#
# usage: check_release_examples.sh PACKAGES_DIR DESCRIPTION   (in the work tree)
#   DESCRIPTION  the release's, which names its files
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 description=$2
describe() { sh packaging/description.sh "$description" "$@"; }
zip=$(describe files kind=zip arch=x64) && tarball=$(describe files kind=tarball arch=x86_64) &&
  sources=$(describe files kind=source) ||
  fail "the release has no x64 zip, no x86_64 tarball or no source tarball"
make_work

# The README's unpacking of the source tarball, as it stands there: it
# names the release's file, and its cd ends at the top of the sources.
mkdir "$work/sources"
cp "$dir/$sources" "$work/sources/" || exit 2
sh tests/docs/example.sh README.md unpack-sources >"$work/unpack-sources" ||
  fail "no unpack-sources example"
echo 'test -x tools/install-deps && test -f CMakePresets.json && pwd' >>"$work/unpack-sources"
got=$(cd "$work/sources" && env -i PATH=/usr/bin:/bin sh -e "$work/unpack-sources" 2>&1) ||
  fail "the README's unpacking of the sources fails: $got"
[ "$got" = "$work/sources/${sources%.tar.gz}" ] || fail "the README's unpacking of the sources ends in '$got'"

# The PowerShell completion names the folder that its zip unpacks to, in
# the line that docs/windows.md gives for the profile.
load=$(grep -o '\. "$HOME\\Tools\\[^"]*"' docs/windows.md | head -n 1)
[ -n "$load" ] || fail "docs/windows.md gives no line that loads the completion"
unzip -p "$dir/$zip" "${zip%.zip}/SHGetSpecialFolderLocation-completion.ps1" |
  grep -qF "$load" || fail "the completion's comment does not say $load"

# The README's unpacking of the x86_64 tarball, as it stands there, in a
# fresh home without ~/.local; then the program is on PATH.
mkdir -p "$work/fresh/home"
cp "$dir/$tarball" "$work/fresh/" || exit 2
sh tests/docs/example.sh README.md unpack >"$work/unpack" || fail "no unpack example"
echo 'SHGetSpecialFolderLocation 40' >>"$work/unpack"
got=$(cd "$work/fresh" && env -i HOME="$work/fresh/home" PATH=/usr/bin:/bin sh -e "$work/unpack" 2>&1) ||
  fail "the README's unpacking fails: $got"
[ "$got" = "
$work/fresh/home" ] || fail "the unpacked program writes '$got'"

# Then the README's set-up of the tarball's completions, as it stands
# there, and each shell completes the program's first argument from the
# files where it put them.
sh tests/docs/example.sh README.md tarball-completions >"$work/completions" ||
  fail "no tarball-completions example"
sh tests/docs/example.sh README.md tarball-zshrc >"$work/fresh/home/.zshrc" ||
  fail "no tarball-zshrc example"
fresh() {
  (cd "$work/fresh" && env -i HOME="$work/fresh/home" TERM=dumb \
    PATH="$work/fresh/home/.local/opt/${tarball%.tar.gz}/bin:/usr/bin:/bin" "$@")
}
got=$(fresh sh -e "$work/completions" 2>&1) || fail "the README's completion set-up fails: $got"
got=$(fresh bash -c '. /usr/share/bash-completion/bash_completion &&
  _completion_loader SHGetSpecialFolderLocation; complete -p SHGetSpecialFolderLocation' 2>&1)
case $got in
*_SHGetSpecialFolderLocation*) ;;
*) fail "bash-completion does not load the copied completion: $got" ;;
esac
got=$(fresh fish -c 'complete -C "SHGetSpecialFolderLocation "' 2>&1 | wc -l)
rows=$(grep -c '^CSIDL_' tests/usage.txt.in)
[ "$got" -eq "$rows" ] || fail "fish offers $got folder IDs from the copied completion, not $rows"
got=$(fresh zsh -ic 'print -r -- $_comps[SHGetSpecialFolderLocation]' 2>&1)
[ "$got" = _SHGetSpecialFolderLocation ] || fail "zsh, with the README's .zshrc, finds '$got'"
echo "the docs' examples of the release files work as they stand"
