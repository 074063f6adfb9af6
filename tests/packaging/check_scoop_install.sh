#!/bin/sh
# Installs the x64 program as Scoop does, by its manifest, under Wine in
# PREFIX: the zips and Windows Installer packages of the x64 tree and its
# x86 program are made, with their SHA256SUMS and the manifests
# (release/scoop_manifest.sh, winget_manifests.sh, from the two trees'
# descriptions merged as the release merges them); then the zip that the
# manifest's 64bit url names, checked against its hash, is unpacked from
# its extract_dir into a version folder under C:\scoop\apps, and the
# manifest's bin is run through a shim in C:\scoop\shims, as Scoop runs it,
# on folder 36. Before that, the manifests are checked
# (check_manifests.py), and Scoop's checkver and autoupdate are run against
# a local host (check_scoop_update.py).
#
# usage: check_scoop_install.sh BUILD_DIR X86_BUILD_DIR EPOCH PREFIX -- WINE...
set -u
. "$(dirname "$0")/../lib.sh"
build=$1 x86_build=$2 epoch=$3 prefix=$4
shift 4
require_double_dash "$@"
shift
make_work
: "${SOURCE_DATE_EPOCH:=$epoch}"
export SOURCE_DATE_EPOCH
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)
recipe=$(cd "$(dirname "$0")/../../release" && pwd)

release=$work/release
mkdir -p "$release"
for tree in "$build" "$x86_build"; do
  sh "$packaging/make_package.sh" "$tree" "$work/zip" ZIP >/dev/null 2>&1 || fail "cpack in $tree"
  sh "$packaging/make_msi.sh" "$tree" "$release" || fail "make_msi.sh in $tree"
done
cp "$work/zip"/*.zip "$packaging/../LICENSE" "$packaging/../CHANGELOG.md" "$release/"
(cd "$release" && sha256sum -- *.zip *.msi LICENSE CHANGELOG.md >SHA256SUMS)
# The two trees' descriptions as the release merges them.
sh "$packaging/description.sh" merge "$build/release.description" "$x86_build/release.description" \
  >"$work/release.description" || fail "the descriptions do not merge"
sh "$recipe/scoop_manifest.sh" "$release" "$work/release.description" || fail "scoop_manifest.sh"
sh "$recipe/winget_manifests.sh" "$release" "$work/release.description" || fail "winget_manifests.sh"
here=$(dirname "$0")
/usr/bin/python3 "$recipe/check_manifests.py" "$release" "$work/release.description" ||
  fail "the manifests"
/usr/bin/python3 "$here/check_scoop_update.py" "$release" || fail "Scoop's checkver and autoupdate"

manifest=$(ls "$release"/*.json)
field() { /usr/bin/python3 -c 'import json, sys; m = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$manifest" "$1"; }
url=$(field 'm["architecture"]["64bit"]["url"]')
hash=$(field 'm["architecture"]["64bit"]["hash"]')
extract=$(field 'm["architecture"]["64bit"]["extract_dir"]')
bin=$(field 'm["bin"]')
version=$(field 'm["version"]')
app=$(basename "$manifest" .json)
zip=$release/${url##*/}
[ "$(sha256sum "$zip" | cut -d' ' -f1)" = "$hash" ] || fail "the zip's hash is not the manifest's"

scoop=$prefix/drive_c/scoop
rm -rf "$scoop"
at_exit 'rm -rf "$scoop"'
mkdir -p "$work/unpacked" "$scoop/apps/$app/$version" "$scoop/shims"
unzip -q "$zip" -d "$work/unpacked" || fail "unzip"
cp -R "$work/unpacked/$extract/." "$scoop/apps/$app/$version/" || fail "no $extract in the zip"
[ -f "$scoop/apps/$app/$version/$bin" ] || fail "the manifest's bin $bin is not in the zip"
printf '@"%%~dp0..\\apps\\%s\\%s\\%s" %%*\r\n' "$app" "$version" "$bin" >"$scoop/shims/${bin%.exe}.cmd"
out=$(cd "$work" && "$@" cmd /c "C:\\scoop\\shims\\${bin%.exe}.cmd" 36 2>/dev/null | tr -d '\r' | sed -n 2p)
[ "$out" = 'C:\windows' ] || fail "the shim prints '$out' for 36"
echo "installed by its Scoop manifest, $bin runs through its shim"
