#!/bin/sh
# Makes the Windows Installer package of a Windows build tree with wixl, from
# msi/NAME.wxs and msi/NAME.settings there (packaging/msi.cmake), into OUT.
# The files go in as the zip has them, each given the time of
# SOURCE_DATE_EPOCH; wixl runs with its clock stopped at that time, in UTC,
# and the package's own code is set afterwards, so that the same sources
# make the same bytes.
#
# usage: packaging/make_msi.sh BUILD_DIR OUT [NAME]   (NAME: SHGetSpecialFolderLocation, or older)
set -eu
build=$1 out=$2 name=${3:-SHGetSpecialFolderLocation}
: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH}"
setting() { sed -n "s/^$1=//p" "$build/msi/$name.settings"; }
stage=$out/msi-stage
rm -rf "$stage"
mkdir -p "$stage"
cp "$build/SHGetSpecialFolderLocation.exe" "$build/SHGetSpecialFolderLocation-completion.ps1" \
  "$(dirname "$0")/../LICENSE" "$(dirname "$0")/../CHANGELOG.md" "$build/msi/$name.wxs" "$stage/"
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
file=$(setting file) arch=$(setting arch) code=$(setting package_code) template=$(setting template)
subject=$(setting subject) author=$(setting author)
# wixl's clock stopped at SOURCE_DATE_EPOCH, even under another faketime,
# whose library would keep its own clock (as a rebuild "nine days on"
# runs). A clock that ran from there would start at the real clock's
# fraction of a second, and stamp a build that starts late in a second a
# second later.
preload=$(printf '%s' "${LD_PRELOAD-}" | tr ' :' '\n\n' | grep -v libfaketime | paste -sd: -)
stopped=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
at_epoch() { env -u FAKETIME -u FAKETIME_SHARED LD_PRELOAD="$preload" TZ=UTC faketime -f "$stopped" "$@"; }
(cd "$stage" && at_epoch wixl -a "$arch" -o "$file" "$name.wxs" &&
  at_epoch msibuild "$file" -s "$subject" "$author" "$template" "$code")
mv "$stage/$file" "$out/"
rm -rf "$stage"
