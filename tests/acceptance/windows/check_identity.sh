#!/bin/sh
# Reads a Windows program's version resource and manifest back under Wine
# (read_identity.exe) and checks them against what project() and LICENSE
# say, and against the publisher that the caller expects, written out.
#
# usage: check_identity.sh EXE VERSION ARCH DESCRIPTION COPYRIGHT COMPANY -- WINE... READER
#   ARCH  the manifest's processorArchitecture: x86 or amd64
set -u
. "$(dirname "$0")/../../lib.sh"
exe=$1 version=$2 arch=$3 description=$4 copyright=$5 company=$6
shift 6
require_double_dash "$@"
shift
make_work
dump_on_fail "$work/out" "$work/err"

cp "$exe" "$work/program.exe" || exit 2
(cd "$work" && "$@" program.exe >"$work/raw" 2>"$work/err")
status=$?
tr -d '\r' <"$work/raw" >"$work/out"
[ "$status" -eq 0 ] || fail "read_identity.exe: exit status $status"

cat >"$work/want" <<WANT
FixedFileVersion=$version.0
FixedFileOS=0x00040004
FixedFileType=1
CompanyName=$company
FileDescription=$description
FileVersion=$version
InternalName=SHGetSpecialFolderLocation
LegalCopyright=$copyright
OriginalFilename=SHGetSpecialFolderLocation.exe
ProductName=SHGetSpecialFolderLocation
ProductVersion=$version
manifest:
WANT
head -n 12 "$work/out" | cmp -s - "$work/want" ||
  { diff "$work/want" "$work/out" | head -n 20; fail "the version resource differs"; }

sed '1,10d' "$work/out" >"$work/manifest"
has() { grep -q -- "$1" "$work/manifest" || fail "the manifest lacks $1"; }
has "<assemblyIdentity type=\"win32\" name=\"SHGetSpecialFolderLocation\""
has "version=\"$version.0\" processorArchitecture=\"$arch\"/>"
has '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'
# Windows Vista, 7, 8, 8.1, and 10 and 11.
for id in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
  4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
  8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  has "<supportedOS Id=\"{$id}\"/>"
done
for setting in activeCodePage dpiAware dpiAwareness; do
  ! grep -q "<$setting" "$work/manifest" || fail "the manifest sets $setting"
done
echo "version $version and the manifest read back"
