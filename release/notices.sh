#!/bin/sh
# Writes the notices of what PRESET's program links in (release/linked),
# for the file NOTICES beside the program in its packages: for each part,
# its version, its licence and its exact source, the Debian source package
# of the version built in, then the copyright file of the Debian package
# that brings it, as the toolchain has it. A part under the LGPL 2.1 has
# its text beside NOTICES (LGPL-2.1, from the licences that every Debian
# system has), and the publisher's written offer of that source (the
# LGPL's section 6(c)); the program's own source, which relinks with a
# changed library, is the release's source tarball. With --lgpl, it says
# instead whether the preset's program links in such a part (status 0) or
# not (1), for the install rules.
#
# usage: release/notices.sh [--lgpl] PRESET   (in the work tree)
set -eu
lgpl=no
[ "${1-}" != --lgpl ] || { lgpl=yes; shift; }
[ $# -eq 1 ] || { echo "usage: release/notices.sh [--lgpl] PRESET" >&2; exit 2; }
preset=$1
tab=$(printf '\t')
parts=$(grep -v '^#' release/linked | awk -F "$tab" -v preset="$preset" '$1 == preset')
if [ "$lgpl" = yes ]; then
  printf '%s\n' "$parts" | awk -F "$tab" '$4 ~ /^LGPL-2[.]1/ { found = 1 } END { exit !found }'
  exit
fi
[ -n "$parts" ] || { echo "notices.sh: release/linked gives $preset no part" >&2; exit 1; }
contact=$(sh release/publisher.sh TOOL_CONTACT)
echo "This program links in the parts below, each under its own licence. This"
echo "file gives, for each, its version, its licence and where its exact"
echo "source is, then the notice of the Debian package that brought it in"
echo "(once, where two parts come with the same)."
given=
printf '%s\n' "$parts" | while IFS=$tab read -r _ part package licence author; do
  version=$(dpkg-query -W -f '${Version}' "$package")
  origin=$(dpkg-query -W -f '${source:Package} ${source:Version}' "$package")
  echo
  echo "================================================================"
  echo "$part $version, by $author, under $licence"
  echo "from Debian's package $package, built from its source package $origin:"
  echo "https://snapshot.debian.org/package/${origin% *}/${origin#* }/"
  case $licence in
  LGPL-2.1*)
    echo
    echo "$part is free software under the GNU Lesser General Public License,"
    echo "version 2.1 or later, whose text is in LGPL-2.1 beside this file. For"
    echo "three years from this release, the publisher gives anyone who asks"
    echo "($contact) the complete source of $part as it was built in"
    echo "(Debian's source package $origin), for no more than the cost of"
    echo "making the copy. The program's own source is the release's source"
    echo "tarball, from which the program builds again with a changed $part." ;;
  esac
  echo "================================================================"
  echo
  notice=$(readlink -f "/usr/share/doc/$package/copyright")
  case " $given " in
  *" $notice "*) echo "(The notice above, $notice, is $part's too.)" ;;
  *) cat "$notice"; given="$given $notice" ;;
  esac
done
