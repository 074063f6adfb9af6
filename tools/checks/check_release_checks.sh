#!/bin/sh
# The release's own check (release/check_release.sh, with
# check_manifests.py) on copies of a release made here, one fault planted
# a copy: it must pass on the release as made and fail on each fault. A
# fault that a hash would give away is planted with SHA256SUMS written
# anew (and a zip's hashes in the manifests), so that the check that is
# there to find it is the one that must. The manifests' faults are planted
# by plant_fault.py, which first writes each back as it was: that copy
# must pass.
#
# usage: check_release_checks.sh RELEASE_DIR DESCRIPTION   (in the work tree)
set -u
. "$(dirname "$0")/../../tests/lib.sh"
cd "$(dirname "$0")/../.." || exit 2
release=$1 description=$2
make_work
describe() { sh packaging/description.sh "$description" "$@"; }
copy=$work/release
# resum: SHA256SUMS of the copy written anew, in its own order.
resum() {
  (cd "$copy" && awk '{ print $2 }' SHA256SUMS | xargs sha256sum -- >"$work/sums" && mv "$work/sums" SHA256SUMS)
}
# check: the release's check on the copy.
check() { sh release/check_release.sh "$copy" "$description" >"$work/log" 2>&1; }
cp -r "$release" "$copy" || exit 2
check || { cat "$work/log"; fail "the release's check fails on the release as made"; }

scoop=$(describe files kind=scoop) tarball=$(describe files kind=tarball | head -n 1) ||
  fail "the release's description names no Scoop manifest or tarball"
folder=${tarball%.tar.gz}
# fault WHY [resum]: the lines of standard input, run in the copy, plant a
# fault that the check must find; with resum, SHA256SUMS is written anew
# after them.
fault() {
  rm -rf "$copy" && cp -r "$release" "$copy" || exit 2
  (cd "$copy" && sh -eu) || fail "$1: the fault cannot be planted"
  [ -z "${2-}" ] || resum || exit 2
  ! check || fail "the release's check passes $1"
  echo "found: $1 ($(grep -m1 "FAIL" "$work/log"))"
}
# Each fault's lines come on standard input as a here-document, so that
# fault runs in this shell, where its fail ends the script.
fault "a file whose bytes are not its hash's" <<PLANT
printf x >>LATEST
PLANT
fault "a listed file gone" <<PLANT
rm $scoop
PLANT
fault "a file beside the release that it does not list" <<PLANT
touch $tarball.signed
PLANT
fault "a signature beside the release of a file that it does not sign" <<PLANT
touch $tarball.asc
PLANT
fault "a file that only its owner can read" <<PLANT
chmod 600 LICENSE
PLANT
fault "an executable tarball" <<PLANT
chmod 755 $tarball
PLANT
fault "SHA256SUMS out of name order" <<PLANT
LC_ALL=C sort -r -k2 SHA256SUMS >sums && mv sums SHA256SUMS
PLANT
fault "SHA256SUMS listing a file that the description does not" <<PLANT
sha256sum BUILDINFO >>SHA256SUMS
PLANT
fault "a tarball with another LICENSE" resum <<PLANT
mkdir unpacked && tar -xzf $tarball -C unpacked
echo "and more" >>unpacked/$folder/LICENSE
tar -czf $tarball -C unpacked $folder && rm -rf unpacked
PLANT
# A zip's LICENSE changed, with the manifests' hashes of the zip.
edit=$(pwd)/tools/checks/plant_fault.py
winget=$(describe files kind=winget) || fail "the release's description names no winget zip"
zip=$(describe files kind=zip | head -n 1) deb=$(describe files kind=deb | head -n 1) name=$(describe release name) ||
  fail "the release's description names no zip, .deb or name"
fault "a zip with another LICENSE" resum <<PLANT
/usr/bin/python3 $edit $zip zip "[members.update({n: d + b'and more\\n'}) for n, d in list(members.items()) if n.endswith('/LICENSE')]"
sum=\$(sha256sum $zip | cut -d ' ' -f 1)
/usr/bin/python3 $edit $scoop scoop "[a.update(hash='\$sum') for a in m['architecture'].values() if a['url'].endswith('/$zip')]"
/usr/bin/python3 $edit $winget installer "[i.update(InstallerSha256='\$sum'.upper()) for i in m['Installers'] if i['InstallerUrl'].endswith('/$zip')]"
PLANT
fault "a .deb without its copyright file" resum <<PLANT
dpkg-deb -R $deb unpacked && rm unpacked/usr/share/doc/$name/copyright
dpkg-deb -b unpacked $deb >/dev/null && rm -rf unpacked
PLANT
fault "a .deb whose copyright file dpkg cannot read" resum <<PLANT
dpkg-deb -R $deb unpacked && sed -i '1s/^Format:/Formats:/' unpacked/usr/share/doc/$name/copyright
dpkg-deb -b unpacked $deb >/dev/null && rm -rf unpacked
PLANT
# The release's description, faulty: the check stops rather than check
# less. sed's edit of a copy of it|the file it drops|the fault
tab=$(printf '\t')
while IFS='|' read -r change dropped why; do
  rm -rf "$copy" && cp -r "$release" "$copy" && sed "$change" "$description" >"$work/description" || exit 2
  # The file that the description no longer names goes, with its sum.
  [ -z "$dropped" ] ||
    (cd "$copy" && rm -f "$dropped" && awk -v name="$dropped" '$2 != name' SHA256SUMS >sums && mv sums SHA256SUMS) ||
    exit 2
  ! sh release/check_release.sh "$copy" "$work/description" >"$work/log" 2>&1 ||
    fail "the release's check passes $why"
  echo "found: $why ($(grep -m1 "FAIL" "$work/log"))"
done <<ROWS
/^release${tab}name${tab}/d||a description that names no package
/^file${tab}/d||a description that names no file
/^file${tab}[^${tab}]*${tab}source${tab}/d|$(describe files kind=source)|a description that names no source tarball
ROWS
zeros=$(printf '%064d' 0)
fault "a Scoop manifest whose hash is not its zip's" resum <<PLANT
sed -i 's/"hash": "[0-9a-f]*"/"hash": "$zeros"/' $scoop
PLANT

# The manifests, each edited in place (plant_fault.py): first written
# back as they were, which must pass, then with one fault each.
edit() { # FILE KIND STATEMENT
  /usr/bin/python3 "$edit" "$copy/$1" "$2" "$3" || exit 2
  resum || exit 2
}
for kind in scoop version defaultLocale installer; do
  rm -rf "$copy" && cp -r "$release" "$copy" || exit 2
  file=$winget
  [ "$kind" != scoop ] || file=$scoop
  edit "$file" "$kind" pass
  check || { cat "$work/log"; fail "the release's check fails on the $kind manifest written back as it was"; }
done
# kind|statement on m|the fault
while IFS='|' read -r kind statement why; do
  file=$winget
  [ "$kind" != scoop ] || file=$scoop
  rm -rf "$copy" && cp -r "$release" "$copy" || exit 2
  edit "$file" "$kind" "$statement"
  ! check || fail "the release's check passes $why"
  echo "found: $why ($(grep -m1 "FAIL" "$work/log"))"
done <<'ROWS'
scoop|m["version"] = "0.0.1"|Scoop's manifest of another version
scoop|del m["architecture"]["32bit"]|a Scoop manifest without one width
scoop|m["architecture"]["64bit"]["url"] = m["architecture"]["64bit"]["url"].replace("/" + m["version"] + "/", "/latest/")|a Scoop URL outside its version's folder
scoop|m["architecture"]["64bit"].update(url=m["architecture"]["32bit"]["url"], hash=m["architecture"]["32bit"]["hash"])|Scoop's 64-bit URL naming the 32-bit zip
scoop|m["bin"] = "other.exe"|Scoop's program not in its zip
scoop|del m["description"]|a Scoop manifest without its description
scoop|m["license"] = "GPL-3.0-only"|Scoop's licence not LICENSE's
scoop|m["autoupdate"]["architecture"]["64bit"]["url"] = m["autoupdate"]["architecture"]["32bit"]["url"]|Scoop's 64-bit autoupdate URL naming the 32-bit zip
installer|m["Installers"][0]["InstallerSha256"] = m["Installers"][0]["InstallerSha256"].lower()|a winget hash in lower case
installer|m["Installers"][0]["InstallerSha256"] = "0" * 64|a winget hash that is no file's
installer|m["Installers"] = [i for i in m["Installers"] if i["InstallerType"] != "wix"]|winget without the MSIs
installer|m["Installers"] = [i for i in m["Installers"] if i["Architecture"] != "x86"]|winget without the 32-bit installers
installer|[i.update(Architecture="x64" if i["Architecture"] == "x86" else "x86") for i in m["Installers"]]|winget's installers of the other architecture
installer|[i.update(Scope="user") for i in m["Installers"] if i["InstallerType"] == "wix"]|MSIs installed per user
installer|[i.update(ProductCode="{00000000-0000-0000-0000-000000000000}") for i in m["Installers"] if i["InstallerType"] == "wix"]|another product code
installer|[n.update(RelativeFilePath="other.exe") for i in m["Installers"] if i["InstallerType"] == "zip" for n in i["NestedInstallerFiles"]]|a portable program not in its zip
installer|[n.pop("PortableCommandAlias") for i in m["Installers"] if i["InstallerType"] == "zip" for n in i["NestedInstallerFiles"]]|a portable zip without its command alias
installer|[i.update(NestedInstallerType="exe") for i in m["Installers"] if i["InstallerType"] == "zip"]|a zip whose program is an installer, not a portable one
installer|m["PackageVersion"] = "0.0.1"|the installer manifest of another version
defaultLocale|m["License"] = "GPL-3.0-only"|winget's licence not LICENSE's
defaultLocale|m["ShortDescription"] = "x" * 257|a winget description longer than the schema allows
defaultLocale|m["LicenseUrl"] = m["ReleaseNotesUrl"]|winget's licence link naming the changelog
defaultLocale|m["PackageUrl"] = "https://example.org/"|winget's home page other than Scoop's
defaultLocale|m["PublisherUrl"] = m["LicenseUrl"].rpartition("/")[0] + "/"|winget's publisher page at the downloads
version|m["DefaultLocale"] = "de-DE"|a default locale other than the locale manifest's
installer|m["PackageIdentifier"] = m["PackageIdentifier"] + "x"|winget manifests naming different packages
version|members[name.replace(".yaml", ".version.yaml")] = members.pop(name)|a winget manifest under another file name
version|schema = schema.replace("." + m["ManifestVersion"] + ".", ".1.0.0."); m["ManifestVersion"] = "1.0.0"|a winget manifest of another schema, declared so
scoop|del m["checkver"]|a Scoop manifest without its checkver
version|m["ManifestVersion"] = "1.0.0"|a winget manifest of another schema
version|members[name.replace(".yaml", ".extra.yaml")] = data|winget's folder holding a file more
version|members[name.replace("/manifests/", "/").replace("manifests/", "other/")] = members.pop(name)|a winget manifest outside winget's folder
ROWS
echo "ok: the release's check passes the release as made and fails on each fault"
