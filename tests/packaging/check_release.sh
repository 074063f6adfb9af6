#!/bin/sh
# Checks the release files that tools/package makes: the files by name,
# their SHA256SUMS, the licence in each, the README's unpacking of a
# tarball and of its completions as they stand there, and that the
# portable programs
# write the same bytes, with the same exit status, as the .deb's program
# over the usage, bad arguments and the folder IDs 0 to 64.
#
# usage: check_release.sh PACKAGES_DIR NAME VERSION
set -u
. "$(dirname "$0")/../lib.sh"
dir=$1 name=$2 version=$3
make_work

base=$name-$version
files="$base.tar.gz ${name}_${version}_amd64.deb $base-1.x86_64.rpm $base-linux-x86_64.tar.gz
$base-linux-aarch64.tar.gz $base-windows-x86.zip $base-windows-x64.zip
$base-windows-x86.msi $base-windows-x64.msi $name.json
SHGetSpecialFolderLocation.SHGetSpecialFolderLocation.yaml
SHGetSpecialFolderLocation.SHGetSpecialFolderLocation.installer.yaml
SHGetSpecialFolderLocation.SHGetSpecialFolderLocation.locale.en-US.yaml"
for file in $files; do
  [ -f "$dir/$file" ] || fail "no $file"
done
(cd "$dir" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check"
listed=$(awk '{ print $2 }' "$dir/SHA256SUMS" | LC_ALL=C sort)
[ "$listed" = "$(printf '%s\n' $files | LC_ALL=C sort)" ] ||
  fail "SHA256SUMS lists other files: $listed"

/usr/bin/python3 tests/packaging/check_manifests.py "$dir" "$version" || fail "the manifests"
dpkg-deb -x "$dir/${name}_${version}_amd64.deb" "$work/deb"
[ -s "$work/deb/usr/share/doc/$name/copyright" ] || fail "the .deb has no copyright file"
perl tests/packaging/check_copyright.pl "$work/deb/usr/share/doc/$name/copyright" LICENSE ||
  fail "the .deb's copyright file is not as dpkg must read it"
for arch in x86_64 aarch64; do
  tar -xzf "$dir/$base-linux-$arch.tar.gz" -C "$work" || fail "cannot unpack the $arch tarball"
  cmp -s "$work/$base-linux-$arch/LICENSE" LICENSE || fail "the $arch tarball's LICENSE differs"
done
for arch in x86 x64; do
  unzip -p "$dir/$base-windows-$arch.zip" "$base-windows-$arch/LICENSE" >"$work/LICENSE.$arch" ||
    fail "the $arch zip has no LICENSE"
  cmp -s "$work/LICENSE.$arch" LICENSE || fail "the $arch zip's LICENSE differs"
done

# The PowerShell completion names the folder that its zip unpacks to, in
# the line that docs/windows.md gives for the profile.
load=$(grep -o '\. "$HOME\\Tools\\[^"]*"' docs/windows.md | head -n 1)
[ -n "$load" ] || fail "docs/windows.md gives no line that loads the completion"
unzip -p "$dir/$base-windows-x64.zip" "$base-windows-x64/SHGetSpecialFolderLocation-completion.ps1" |
  grep -qF "$load" || fail "the completion's comment does not say $load"

# The README's unpacking of the x86_64 tarball, as it stands there, in a
# fresh home without ~/.local; then the program is on PATH.
mkdir -p "$work/fresh/home"
cp "$dir/$base-linux-x86_64.tar.gz" "$work/fresh/" || exit 2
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
    PATH="$work/fresh/home/.local/opt/$base-linux-x86_64/bin:/usr/bin:/bin" "$@")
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

# A fixture environment with a user-dirs.dirs, and a home that holds some
# of the folders.
mkdir -p "$work/config" "$work/home/Papers" "$work/home/.config" "$work/home/Desktop"
printf '%s\n' 'XDG_DOCUMENTS_DIR="$HOME/Papers"' 'XDG_MUSIC_DIR="/srv/music"' \
  >"$work/config/user-dirs.dirs"
set -- "$work/deb/usr/bin/SHGetSpecialFolderLocation" \
  "$work/$base-linux-x86_64/bin/SHGetSpecialFolderLocation" \
  "qemu-aarch64-static $work/$base-linux-aarch64/bin/SHGetSpecialFolderLocation"
outcomes() { # PROGRAM
  run() {
    # shellcheck disable=SC2086
    env -i HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS=/opt/share \
      $program "$@"
    echo "status $?"
  }
  program=$1
  run
  for argument in "" abc - -1 0x 0x1A 032 -0 26abc 99999999999 0x8005; do
    run "$argument"
  done
  run 26 extra
  id=0
  while [ "$id" -le 64 ]; do
    run "$id"
    id=$((id + 1))
  done
}
outcomes "$1" >"$work/deb.out" 2>&1
for program in "$2" "$3"; do
  outcomes "$program" >"$work/other.out" 2>&1
  cmp -s "$work/deb.out" "$work/other.out" || {
    diff "$work/deb.out" "$work/other.out" | head -n 20
    fail "$program writes otherwise than the .deb's program"
  }
done
echo "the $(echo $files | wc -w) release files check, and the three Linux programs agree"
