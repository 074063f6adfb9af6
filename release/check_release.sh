#!/bin/sh
# Checks the release files that tools/package makes: the files that the
# release's description names, their SHA256SUMS, the manifests, the
# licence in each, and that the portable programs write the same bytes,
# with the same exit status, as the .deb's program over the usage, bad
# arguments and the folder IDs 0 to 64. The docs' examples and table of
# the release files are tools/test's checks, not the release's.
#
# usage: check_release.sh PACKAGES_DIR RELEASE_FILES NAME VERSION
#   RELEASE_FILES  the release's description that build_release.sh wrote:
#                  its files, one a line, with a tab and whom each is for
set -u
. "$(dirname "$0")/../tests/lib.sh"
dir=$1 description=$2 name=$3 version=$4
make_work

base=$name-$version
files=$(cut -f1 "$description")
[ -n "$files" ] || fail "the release's description names no file"
for file in $files; do
  [ -f "$dir/$file" ] || fail "no $file"
done
(cd "$dir" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not check"
listed=$(awk '{ print $2 }' "$dir/SHA256SUMS" | LC_ALL=C sort)
[ "$listed" = "$(printf '%s\n' $files | LC_ALL=C sort)" ] ||
  fail "SHA256SUMS lists other files: $listed"

/usr/bin/python3 release/check_manifests.py "$dir" "$version" || fail "the manifests"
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
