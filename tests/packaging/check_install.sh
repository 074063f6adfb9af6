#!/bin/sh
# Installs the build into a temporary prefix and checks that exactly the
# expected files land there.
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
echo "installed: $*"
