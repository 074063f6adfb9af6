#!/bin/sh
# Takes the Authenticode signatures out of a published release's Windows
# files, so that a rebuild without the publisher's key can put them back on
# the same bytes (build_release.sh, TOOL_SIGNATURES): for each zip that
# SHA256SUMS lists and that holds the program, its program's signature as
# ZIP.exe.sig; for each Windows Installer package, its own as MSI.sig. A
# file without a signature gives none, and so does a file that is not
# there beside SHA256SUMS (a rebuild of a signed release then differs, and
# says why).
#
# usage: release/take_signatures.sh RELEASE_DIR SIGNATURES_DIR
set -eu
dir=$1 out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
missing=
listed=$(awk '{ print $2 }' "$dir/SHA256SUMS")
for file in $listed; do
  case $file in
  *.zip) ;;
  *.msi) ;;
  *) continue ;;
  esac
  [ -f "$dir/$file" ] || { missing="$missing $file"; continue; }
  case $file in
  *.zip)
    # A zip without the program (winget's manifests) gives none.
    unzip -p "$dir/$file" '*/SHGetSpecialFolderLocation.exe' >"$work/program.exe" 2>/dev/null &&
      osslsigncode extract-signature -in "$work/program.exe" -out "$out/$file.exe.sig" >/dev/null 2>&1 ||
      rm -f "$out/$file.exe.sig" ;;
  *.msi)
    osslsigncode extract-signature -in "$dir/$file" -out "$out/$file.sig" >/dev/null 2>&1 ||
      rm -f "$out/$file.sig" ;;
  esac
done
[ -z "$missing" ] || echo "take_signatures.sh: not beside SHA256SUMS, so no signature taken:$missing"
exit 0
