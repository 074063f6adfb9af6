#!/bin/sh
# Installs the build into a temporary prefix and checks that exactly the
# expected files land there, with the modes a package wants.
#
# usage: check_install.sh BUILD_DIR FILE...
set -u
build=$1
shift
prefix=$(mktemp -d) || exit 2
trap 'rm -rf "$prefix"' EXIT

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
echo "installed: $*"
