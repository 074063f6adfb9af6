#!/bin/sh
# Reads the description of a release (release.description, which
# packaging.cmake writes for each build tree, and which build_release.sh
# merges into the whole release's). One fact a line, its fields split by
# tabs:
#   release KEY VALUE                    what the release says of itself:
#                                        name, version, url (the download
#                                        folder), program, description,
#                                        publisher, homepage, license,
#                                        copyright
#   file NAME KIND PLATFORM ARCH BITS PRESET FOR
#                                        a release file, as release/files
#                                        lists it, its name filled in: its
#                                        kind (deb, rpm, tarball, zip,
#                                        msi, scoop, winget, pointer,
#                                        source, text), platform (linux,
#                                        windows, any), architecture and
#                                        width (- where it has none), the
#                                        preset whose tree makes it (- for
#                                        the recipe), and whom it is for
#   msi FILE KEY VALUE                   what make_msi.sh needs of the
#                                        Windows Installer package FILE:
#                                        its source (msi/SOURCE.wxs), then
#                                        arch, version, platform,
#                                        namespace, upgrade_code, subject,
#                                        author, and a beside line a file
#                                        that goes in with the program
#
# usage: description.sh DESCRIPTION release KEY
#        description.sh DESCRIPTION files [COLUMN=VALUE ...]
#            the release files, in the description's order, whose columns
#            (kind, platform, arch, bits, preset) have those values
#        description.sh DESCRIPTION field NAME COLUMN
#            a column of the file NAME (kind, platform, arch, bits,
#            preset, for)
#        description.sh DESCRIPTION msi SOURCE KEY
#            what the package of msi/SOURCE.wxs has for KEY (file: its name)
#        description.sh merge DESCRIPTION...
#            the descriptions as one, each line once, in their order
# A query that finds nothing prints nothing and exits with 1; a bad usage
# exits with 2.
set -eu
usage() {
  echo "usage: description.sh DESCRIPTION release KEY | files [COLUMN=VALUE ...] | field NAME COLUMN | msi SOURCE KEY" >&2
  echo "       description.sh merge DESCRIPTION..." >&2
  exit 2
}
[ $# -ge 2 ] || usage
if [ "$1" = merge ]; then
  shift
  exec awk '!seen[$0]++' "$@"
fi
description=$1 query=$2
shift 2
[ -f "$description" ] || { echo "description.sh: no $description" >&2; exit 2; }
# Prints what awk finds, and exits with 1 when that is nothing.
lookup() {
  awk -F'\t' "$@" "$description" | awk '{ print } END { exit NR == 0 }'
}
case $query in
release)
  [ $# -eq 1 ] || usage
  lookup -v key="$1" '$1 == "release" && $2 == key { print $3; exit }' ;;
files)
  filters=
  for filter in "$@"; do
    case $filter in
    kind=* | platform=* | arch=* | bits=* | preset=*) filters="$filters$filter " ;;
    *) usage ;;
    esac
  done
  lookup -v filters="$filters" '
    BEGIN {
      column["kind"] = 3; column["platform"] = 4; column["arch"] = 5; column["bits"] = 6
      column["preset"] = 7
      n = split(filters, wanted, " ")
    }
    $1 == "file" {
      for (i = 1; i <= n; i++) {
        eq = index(wanted[i], "=")
        if ($(column[substr(wanted[i], 1, eq - 1)]) != substr(wanted[i], eq + 1)) next
      }
      print $2
    }' ;;
field)
  [ $# -eq 2 ] || usage
  case $2 in
  kind) column=3 ;; platform) column=4 ;; arch) column=5 ;; bits) column=6 ;; preset) column=7 ;;
  for) column=8 ;;
  *) usage ;;
  esac
  lookup -v name="$1" -v column="$column" '$1 == "file" && $2 == name { print $column; exit }' ;;
msi)
  [ $# -eq 2 ] || usage
  lookup -v source="$1" -v key="$2" '
    $1 == "msi" && $3 == "source" { source_of[$2] = $4 }
    $1 == "msi" && source_of[$2] == source && key == "file" { print $2; exit }
    $1 == "msi" && source_of[$2] == source && $3 == key { print $4 }' ;;
*) usage ;;
esac
