#!/bin/sh
# Writes the Debian changelog of a package from CHANGELOG.md: each
# "## VERSION (YYYY-MM-DD)" section becomes an entry, each "- " item a
# "  * " line, and every other line of the section, a continuation or a
# nested item at any depth, follows it with its own indentation kept.
#
# usage: debian_changelog.sh CHANGELOG.md PACKAGE MAINTAINER
set -eu
[ $# -eq 3 ] || { echo "usage: debian_changelog.sh CHANGELOG.md PACKAGE MAINTAINER" >&2; exit 2; }
LC_ALL=C awk -v package="$2" -v maintainer="$3" '
function run(command,  line) {
  if ((command | getline line) <= 0)
    exit 1
  close(command)
  return line
}
function end_entry(  seconds) {
  if (version == "")
    return
  # Noon UTC, so that the day is the one the changelog names; an older
  # release of the same day a minute earlier for each newer one, since
  # Debian wants the entries in time order.
  same_day = day == newer_day ? same_day + 1 : 0
  newer_day = day
  seconds = run("date -u -d \"" day " 12:00\" +%s") - 60 * same_day
  printf "\n -- %s  %s\n", maintainer, run("date -u -R -d @" seconds)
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
/[^ ]/ { printf "  %s\n", $0; next }
END { end_entry() }
' "$1"
