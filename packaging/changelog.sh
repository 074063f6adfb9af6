#!/bin/sh
# Writes a package's changelog from CHANGELOG.md, in plain text: each
# "## VERSION (YYYY-MM-DD)" section becomes an entry (an "## Unreleased"
# one, what is done towards the next release, is left out), each "- " item an
# item of the format's, and every other line of the section, a
# continuation or a nested item at any depth, follows it with its own
# indentation kept. Markdown's back quotes and ** marks are taken out.
#   debian  Debian's changelog: "PACKAGE (VERSION) unstable; ..." entries,
#           "  * " items, and the maintainer's trailer at noon UTC of the
#           day (a minute earlier for each newer release of the same day,
#           since Debian wants the entries in time order)
#   rpm     an RPM's %changelog: entries headed by the day, the maintainer
#           and VERSION-1, "- " items, % doubled
#
# usage: changelog.sh debian|rpm CHANGELOG.md PACKAGE MAINTAINER
set -eu
[ $# -eq 4 ] || { echo "usage: changelog.sh debian|rpm CHANGELOG.md PACKAGE MAINTAINER" >&2; exit 2; }
case $1 in debian | rpm) ;; *) echo "changelog.sh: no format '$1'" >&2; exit 2 ;; esac
LC_ALL=C awk -v format="$1" -v package="$3" -v maintainer="$4" '
function run(command,  line) {
  if ((command | getline line) <= 0)
    exit 1
  close(command)
  return line
}
function end_entry(  seconds) {
  if (version == "" || format != "debian")
    return
  same_day = day == newer_day ? same_day + 1 : 0
  newer_day = day
  seconds = run("date -u -d \"" day " 12:00\" +%s") - 60 * same_day
  printf "\n -- %s  %s\n", maintainer, run("date -u -R -d @" seconds)
}
/^## Unreleased$/ { end_entry(); version = ""; next }
/^## / {
  end_entry()
  if (version != "")
    printf "\n"
  version = $2
  day = $3
  gsub(/[()]/, "", day)
  if (format == "debian")
    printf "%s (%s) unstable; urgency=medium\n\n", package, version
  else
    printf "* %s %s - %s-1\n", run("date -u -d \"" day " 12:00\" \"+%a %b %d %Y\""), maintainer, version
  next
}
version == "" { next }
{ gsub(/`/, ""); gsub(/\*\*/, "") }
format == "rpm" { gsub(/%/, "%%") }
/^- / { sub(/^- /, ""); printf (format == "debian" ? "  * %s\n" : "- %s\n"), $0; next }
# The items are two columns further in for Debian, as they stand for RPM.
/[^ ]/ { printf (format == "debian" ? "  %s\n" : "%s\n"), $0; next }
END { end_entry() }
' "$2"
