#!/bin/sh
# Writes the Debian changelog of a package from CHANGELOG.md: each
# "## VERSION (YYYY-MM-DD)" section becomes an entry, each "- " item a
# "  * " line, and its continuation lines follow it, indented.
#
# usage: debian_changelog.sh CHANGELOG.md PACKAGE MAINTAINER
set -eu
[ $# -eq 3 ] || { echo "usage: debian_changelog.sh CHANGELOG.md PACKAGE MAINTAINER" >&2; exit 2; }
LC_ALL=C awk -v package="$2" -v maintainer="$3" '
function end_entry(  command, stamp) {
  if (version == "")
    return
  # Noon UTC, so that the day is the one the changelog names.
  command = "date -u -R -d \"" day " 12:00\""
  if ((command | getline stamp) <= 0)
    exit 1
  close(command)
  printf "\n -- %s  %s\n", maintainer, stamp
}
/^## / {
  end_entry()
  if (version != "")
    printf "\n"
  version = $2
  day = $3
  gsub(/[()]/, "", day)
  printf "%s (%s) unstable; urgency=medium\n\n", package, version
  next
}
version == "" { next }
{ gsub(/`/, "") }
/^- / { sub(/^- /, ""); printf "  * %s\n", $0; next }
/^  [^ ]/ { sub(/^  /, ""); printf "    %s\n", $0; next }
END { end_entry() }
' "$1"
