#!/bin/sh
# Writes an RPM's %changelog from CHANGELOG.md: each "## VERSION
# (YYYY-MM-DD)" section becomes an entry headed by its day, the maintainer
# and VERSION-1, each "- " item a "- " line, and every other line of the
# section a line of its own, indented as it stands.
#
# usage: rpm_changelog.sh CHANGELOG.md MAINTAINER
set -eu
[ $# -eq 2 ] || { echo "usage: rpm_changelog.sh CHANGELOG.md MAINTAINER" >&2; exit 2; }
LC_ALL=C awk -v maintainer="$2" '
function run(command,  line) {
  if ((command | getline line) <= 0)
    exit 1
  close(command)
  return line
}
/^## / {
  if (version != "")
    printf "\n"
  version = $2
  day = $3
  gsub(/[()]/, "", day)
  printf "* %s %s - %s-1\n", run("date -u -d \"" day " 12:00\" \"+%a %b %d %Y\""), maintainer, version
  next
}
version == "" { next }
{ gsub(/`/, ""); gsub(/%/, "%%") }
/^- / { print; next }
/[^ ]/ { printf "  %s\n", $0 }
' "$1"
