#!/bin/sh
# Makes the Windows Installer package of a Windows build tree with wixl, from
# msi/NAME.wxs there and what the tree's release.description says of it
# (packaging/msi.cmake), into OUT. The program and the files beside it go
# in as the zip has them (the description lists them), each given the time of
# SOURCE_DATE_EPOCH; wixl runs with its clock stopped at that time, in UTC,
# so that the same sources make the same bytes.
#
# The product's code and the package's own code are derived from what goes
# in (the files and the source, and so the version and the contact): a
# package with other contents is another package, and installs over the
# first as an upgrade, of the same version too. msibuild then adds what
# wixl has no element for: the install folder appended to the system Path
# (and taken out of it again on removal), the program as a versioned file
# of its version resource's version and language,
# the install folder recorded for Add/Remove Programs, and upgrades within
# one version.
#
# usage: packaging/make_msi.sh BUILD_DIR OUT [NAME]   (NAME: the program's, or older)
set -eu
build=$1 out=$2
describe() { sh "$(dirname "$0")/description.sh" "$build/release.description" "$@"; }
program=$(describe release program)
name=${3:-$program}
: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH}"
setting() { describe msi "$name" "$1"; }
stage=$out/msi-stage
rm -rf "$stage"
mkdir -p "$stage"
cp "$build/$program.exe" "$build/msi/$name.wxs" "$stage/"
# The files beside the program, which the description lists as the zip
# has them.
setting beside | while IFS= read -r path; do cp "$path" "$stage/"; done
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
file=$(setting file) arch=$(setting arch) template="$(setting platform);1033" version=$(setting version)
subject=$(setting subject) author=$(setting author) namespace=$(setting namespace)
upgrade_code=$(setting upgrade_code)
# A name-based code (UUID version 5), as msi.cmake derives the others.
code_of() { /usr/bin/python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$namespace" "$1"; }
contents=$(cd "$stage" && LC_ALL=C sha256sum -- * | sha256sum | cut -c1-64)
product_code=$(code_of "product $contents") package_code=$(code_of "package $contents")
file_version=$(/usr/bin/python3 "$(dirname "$0")/file_version.py" "$stage/$program.exe")
file_language=$(/usr/bin/python3 "$(dirname "$0")/file_version.py" --language "$stage/$program.exe")
# wixl's clock stopped at SOURCE_DATE_EPOCH, even under another faketime,
# whose library would keep its own clock (as a rebuild "nine days on"
# runs). A clock that ran from there would start at the real clock's
# fraction of a second, and stamp a build that starts late in a second a
# second later.
preload=$(printf '%s' "${LD_PRELOAD-}" | tr ' :' '[\n*]' | grep -v libfaketime | paste -sd: -)
stopped=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
at_epoch() { env -u FAKETIME -u FAKETIME_SHARED LD_PRELOAD="$preload" TZ=UTC faketime -f "$stopped" "$@"; }
# Path: a system variable (*), made if absent (=), whose entry goes on
# removal (-), the folder appended to what it holds ([~];), by the
# PathEntry component, under the condition that msi.wxs.in explains: this
# package put the folder there before, or a version before 1.6.0 is
# installed (an upgrade that finds no install folder kept), or the folder
# is not on Path yet. The actions that read the table, at the places that
# Windows Installer's own sequence gives them. Upgrades reach up to this
# version, inclusive. The program is versioned, which a hash row would
# contradict.
path_condition='PATH_ADDED OR (WIX_UPGRADE_DETECTED AND NOT KNOWN_FOLDER) OR NOT (PATHS ~>< F1 OR PATHS ~>< F2 OR PATHS ~>< F3 OR PATHS ~>< F4 OR PATHS ~>< F5 OR PATHS ~>< F6 OR PATHS ~>< F7 OR PATHS ~>< F8 OR PATHS ~>< F9 OR PATHS ~>< F10)'
(cd "$stage" && at_epoch wixl -a "$arch" -D ProductCode="$product_code" -o "$file" "$name.wxs" &&
  at_epoch msibuild "$file" \
    -q "CREATE TABLE Environment (Environment CHAR(72) NOT NULL, Name CHAR(255) NOT NULL LOCALIZABLE, Value CHAR(255) LOCALIZABLE, Component_ CHAR(72) NOT NULL PRIMARY KEY Environment)" \
    -q "INSERT INTO Environment (Environment, Name, Value, Component_) VALUES ('Path', '=-*Path', '[~];[INSTALLDIR]', 'PathEntry')" \
    -q "UPDATE Component SET Condition = '$path_condition' WHERE Component = 'PathEntry'" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('RemoveEnvironmentStrings', 3300)" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('WriteEnvironmentStrings', 5200)" \
    -q "INSERT INTO CustomAction (Action, Type, Source, Target) VALUES ('SetInstallLocation', 51, 'ARPINSTALLLOCATION', '[INSTALLDIR]')" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('SetInstallLocation', 1001)" \
    -q "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'" \
    -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty) VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')" \
    -q "UPDATE File SET Version = '$file_version', Language = '$file_language' WHERE File = 'Program'" \
    -q "DELETE FROM MsiFileHash WHERE File_ = 'Program'" \
    -s "$subject" "$author" "$template" "{$package_code}")
mv "$stage/$file" "$out/"
rm -rf "$stage"
