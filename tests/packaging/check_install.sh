#!/bin/sh
# Installs the build into a temporary prefix and checks that exactly the
# expected files land there, with the modes a package wants; then runs the
# uninstall that CONTRIBUTING.md gives, without sudo, and wants every file
# gone.
#
# usage: check_install.sh BUILD_DIR FILE...
set -u
build=$1
shift
prefix=$(mktemp -d) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$prefix" "$work"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$prefix.got"
printf '%s\n' "$@" | LC_ALL=C sort >"$prefix.want"
if ! cmp -s "$prefix.want" "$prefix.got"; then
  echo "FAIL: the installed tree differs (- wanted, + installed):"
  diff -u "$prefix.want" "$prefix.got" | sed -n '3,$p'
  rm -f "$prefix.got" "$prefix.want"
  exit 1
fi
rm -f "$prefix.got" "$prefix.want"
# Folders and programs 0755, other files 0644, whatever the umask.
odd=$(cd "$prefix" && find . -mindepth 1 \( -type d ! -perm 0755 \) -o \
  \( -type f -path '*/bin/*' ! -perm 0755 \) -o \
  \( -type f ! -path '*/bin/*' ! -name '*.exe' ! -perm 0644 \))
[ -z "$odd" ] || { echo "FAIL: installed with other modes: $odd"; exit 1; }
# CONTRIBUTING.md names the build tree build/linux, from the source folder.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
sh "$source_dir/tests/docs/example.sh" "$source_dir/CONTRIBUTING.md" uninstall |
  sed 's/^sudo //' >"$work/uninstall" || exit 2
mkdir "$work/build" && ln -s "$build" "$work/build/linux" || exit 2
(cd "$work" && sh -e uninstall) || { echo "FAIL: CONTRIBUTING's uninstall fails"; exit 1; }
left=$(cd "$prefix" && find . -type f -o -type l)
[ -z "$left" ] || { echo "FAIL: CONTRIBUTING's uninstall leaves: $left"; exit 1; }
echo "installed and uninstalled: $*"
