#!/bin/sh
# Gives every member of a .deb, an ar archive, the mode 0644 in its header.
# CPack writes each member's mode as the file it made had it, under the
# umask of the build, which a release must not depend on.
#
# usage: deb_member_modes.sh PACKAGE.deb
set -eu
deb=$1
[ "$(head -c 8 "$deb")" = '!<arch>' ] || { echo "deb_member_modes.sh: $deb is no ar archive" >&2; exit 1; }
total=$(wc -c <"$deb")
offset=8
# Each member: a 60-byte header (name 16, time 12, owner 6, group 6, mode 8,
# size 10, then "`\n"), its data, and a byte of padding to an even offset.
while [ "$offset" -lt "$total" ]; do
  size=$(dd if="$deb" bs=1 skip=$((offset + 48)) count=10 2>/dev/null | tr -d ' ')
  case $size in '' | *[!0-9]*) echo "deb_member_modes.sh: bad member at $offset" >&2; exit 1 ;; esac
  printf '%-8s' 100644 | dd of="$deb" bs=1 seek=$((offset + 40)) conv=notrunc 2>/dev/null
  offset=$((offset + 60 + size + size % 2))
done
