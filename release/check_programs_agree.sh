#!/bin/sh
# The release's three Linux programs, the .deb's and the static ones of
# both tarballs (aarch64 under qemu), write the same bytes with the same
# exit status over the usage, bad arguments and the folder IDs 0 to 64,
# in a fixture environment with a user-dirs.dirs and a home that holds
# some of the folders.
#
# usage: check_programs_agree.sh PACKAGES_DIR DESCRIPTION   (in the work tree)
#   DESCRIPTION  the release's description that build_release.sh merged
set -u
. "$(dirname "$0")/../tests/lib.sh"
dir=$1 description=$2
make_work
describe() { sh packaging/description.sh "$description" "$@"; }
deb=$(describe files kind=deb arch=amd64) x86_64=$(describe files kind=tarball arch=x86_64) &&
  aarch64=$(describe files kind=tarball arch=aarch64) || fail "the release lacks a Linux program"
dpkg-deb -x "$dir/$deb" "$work/deb" || fail "cannot unpack $deb"
for tarball in "$x86_64" "$aarch64"; do
  tar -xzf "$dir/$tarball" -C "$work" || fail "cannot unpack $tarball"
done

# A fixture environment with a user-dirs.dirs, and a home that holds some
# of the folders.
mkdir -p "$work/config" "$work/home/Papers" "$work/home/.config" "$work/home/Desktop"
printf '%s\n' 'XDG_DOCUMENTS_DIR="$HOME/Papers"' 'XDG_MUSIC_DIR="/srv/music"' \
  >"$work/config/user-dirs.dirs"
set -- "$work/deb/usr/bin/SHGetSpecialFolderLocation" \
  "$work/${x86_64%.tar.gz}/bin/SHGetSpecialFolderLocation" \
  "qemu-aarch64-static $work/${aarch64%.tar.gz}/bin/SHGetSpecialFolderLocation"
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
echo "the three Linux programs of the release agree"
