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
edit=$(pwd)/tools/checks/plant_fault.py
sbom=$(describe files kind=sbom) || fail "the release's description names no SBOM"
# sums: SHA256SUMS of the copy written anew, in its own order; resum: the
# SBOM's hashes too, then SHA256SUMS again.
sums() {
  (cd "$copy" && awk '{ print $2 }' SHA256SUMS | xargs sha256sum -- >"$work/sums" && mv "$work/sums" SHA256SUMS)
}
resum() {
  sums && (cd "$copy" && /usr/bin/python3 "$edit" "$sbom" sbom "$(cat <<'PY'
sums = dict(reversed(line.split()) for line in open("SHA256SUMS"))
for p in m["packages"]:
    for c in p.get("checksums", []):
        c["checksumValue"] = sums.get(p["name"], c["checksumValue"])
PY
)") && sums
}
# check: the release's check on the copy.
check() { sh release/check_release.sh "$copy" "$description" >"$work/log" 2>&1; }
cp -r "$release" "$copy" || exit 2
check || { cat "$work/log"; fail "the release's check fails on the release as made"; }

scoop=$(describe files kind=scoop) tarball=$(describe files kind=tarball | head -n 1) ||
  fail "the release's description names no Scoop manifest or tarball"
# fault WHY [resum|sums]: the lines of standard input, run in the copy,
# plant a fault that the check must find; then the hashes are written
# anew: with resum, SHA256SUMS's and the SBOM's, with sums, SHA256SUMS's.
fault() {
  rm -rf "$copy" && cp -r "$release" "$copy" || exit 2
  (cd "$copy" && sh -eu) || fail "$1: the fault cannot be planted"
  [ -z "${2-}" ] || "$2" || exit 2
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
fault "a dot file beside the release that it does not list" <<PLANT
touch .notes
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
echo notes >notes.txt && sha256sum notes.txt >>SHA256SUMS
PLANT
fault "a BUILDINFO whose last line has no line feed" resum <<PLANT
printf %s "\$(cat BUILDINFO)" >info && mv info BUILDINFO
PLANT
fault "a BUILDINFO that does not name osslsigncode" resum <<PLANT
sed -i '/^osslsigncode: /d' BUILDINFO
PLANT
fault "a BUILDINFO that names a tool without its version" resum <<PLANT
sed -i 's/^gpg: .*/gpg: /' BUILDINFO
PLANT
# Each tarball's and each zip's LICENSE changed, the zip's with the
# manifests' hashes of the zip.
for each in $(describe files kind=tarball); do
  fault "$each with another LICENSE" resum <<PLANT
mkdir unpacked && tar -xzf $each -C unpacked
echo "and more" >>unpacked/${each%.tar.gz}/LICENSE
tar -czf $each -C unpacked ${each%.tar.gz} && rm -rf unpacked
PLANT
done
# Each tarball without its notices, and without the LGPL's text.
for each in $(describe files kind=tarball); do
  for gone in NOTICES LGPL-2.1; do
    fault "$each without its $gone" resum <<PLANT
mkdir unpacked && tar -xzf $each -C unpacked
rm unpacked/${each%.tar.gz}/$gone
tar -czf $each -C unpacked ${each%.tar.gz} && rm -rf unpacked
PLANT
  done
done
winget=$(describe files kind=winget) || fail "the release's description names no winget zip"
zips=$(describe files kind=zip) deb=$(describe files kind=deb | head -n 1) name=$(describe release name) ||
  fail "the release's description names no zip, .deb or name"
# zip_fault ZIP WHY STATEMENT: the members of ZIP changed by the
# statement (plant_fault.py), and the manifests' hashes of ZIP with them.
zip_fault() {
  fault "$1 $2" resum <<PLANT
/usr/bin/python3 $edit $1 zip "$3"
sum=\$(sha256sum $1 | cut -d ' ' -f 1)
/usr/bin/python3 $edit $scoop scoop "[a.update(hash='\$sum') for a in m['architecture'].values() if a['url'].endswith('/$1')]"
/usr/bin/python3 $edit $winget installer "[i.update(InstallerSha256='\$sum'.upper()) for i in m['Installers'] if i['InstallerUrl'].endswith('/$1')]"
PLANT
}
for zip in $zips; do
  zip_fault "$zip" "with another LICENSE" \
    "[members.update({n: d + b'and more\\n'}) for n, d in list(members.items()) if n.endswith('/LICENSE')]"
  zip_fault "$zip" "whose notices are another program's" \
    "[members.update({n: d.replace(b'mingw-w64', b'other')}) for n, d in list(members.items()) if n.endswith('/NOTICES')]"
done
fault "a .deb without its notices" resum <<PLANT
dpkg-deb -R $deb unpacked && rm unpacked/usr/share/doc/$name/NOTICES
dpkg-deb -b unpacked $deb >/dev/null && rm -rf unpacked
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
# file_of KIND: the file that plant_fault.py edits for KIND.
file_of() {
  case $1 in scoop) echo "$scoop" ;; sbom) echo "$sbom" ;; *) echo "$winget" ;; esac
}
for kind in scoop version defaultLocale installer sbom; do
  rm -rf "$copy" && cp -r "$release" "$copy" || exit 2
  file=$(file_of "$kind")
  edit "$file" "$kind" pass
  check || { cat "$work/log"; fail "the release's check fails on the $kind manifest written back as it was"; }
done
# kind|statement on m|the fault
while IFS='|' read -r kind statement why; do
  file=$(file_of "$kind")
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
scoop|m["autoupdate"]["architecture"]["64bit"]["url"] = m["autoupdate"]["architecture"]["64bit"]["url"].replace("/$version/", "/")|Scoop's autoupdate URL outside its version's folder
scoop|m["architecture"]["arm64"] = m["architecture"].pop("32bit")|Scoop's 32-bit zip under another architecture
scoop|m["architecture"]["64bit"]["url"] = m["architecture"]["64bit"]["url"].replace("/" + m["version"] + "/", "/x" + m["version"] + "/")|a Scoop URL in a folder whose name only ends in the version
installer|[i.update(ProductCode="") for i in m["Installers"] if i["InstallerType"] == "wix"]|MSIs with an empty product code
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
sbom|m["spdxVersion"] = "SPDX-2.2"|the SBOM: of another SPDX version
sbom|del m["documentNamespace"]|the SBOM: without its namespace
sbom|m["documentNamespace"] += "#part"|the SBOM: whose namespace has a part after #
sbom|del m["creationInfo"]["created"]|the SBOM: without its time
sbom|m["creationInfo"]["creators"] = ["the publisher"]|the SBOM: whose creator is no person, organisation or tool
sbom|del m["packages"][0]["downloadLocation"]|the SBOM: package without its download location
sbom|m["packages"][1]["SPDXID"] = m["packages"][0]["SPDXID"]|two SBOM packages of one SPDXID
sbom|m["packages"][0]["filesAnalyzed"] = True|the SBOM: package whose files are analysed, without a verification code
sbom|m["packages"][0]["supplier"] = "the publisher"|the SBOM: supplier that is no person or organisation
sbom|m["packages"][0]["licenseDeclared"] = "MIT, or else"|the SBOM: licence that is no expression
sbom|m["packages"][0]["checksums"][0]["algorithm"] = "MD5"|the SBOM: checksum that is no SHA-256
sbom|m["packages"] = [p for p in m["packages"] if p["name"] != "LATEST"]; m["relationships"] = [r for r in m["relationships"] if r["relatedSpdxElement"] != "SPDXRef-File-LATEST"]|the SBOM: without a release file
sbom|m["packages"].append(dict(m["packages"][0], SPDXID="SPDXRef-File-other", name="other.zip"))|the SBOM: with a file that the release has not
sbom|m["relationships"] = [r for r in m["relationships"] if r["relationshipType"] != "DESCRIBES" or r is not m["relationships"][0]]|the SBOM: that does not describe a release file
sbom|m["relationships"] = [r for r in m["relationships"] if r["relationshipType"] != "GENERATED_FROM"]|SBOM files not generated from the source tarball
sbom|m["relationships"] = [r for r in m["relationships"] if not (r["relationshipType"] == "STATIC_LINK" and "glibc" in r["relatedSpdxElement"])]|the SBOM: whose static programs do not link glibc
sbom|m["relationships"].append(dict(spdxElementId="SPDXRef-DOCUMENT", relationshipType="DESCRIBES", relatedSpdxElement="SPDXRef-File-gone"))|the SBOM: relationship with an element it does not hold
sbom|m["relationships"][0]["relationshipType"] = "LINKS"|the SBOM: relationship of a type SPDX has not
sbom|[p.update(versionInfo="") for p in m["packages"] if p["name"] == "glibc"]|the SBOM: part without its version
sbom|[p.update(licenseDeclared="MIT") for p in m["packages"] if p["name"] == "glibc"]|the SBOM: part of another licence
ROWS
fault "the SBOM: its hash of a file is not the file's" sums <<PLANT
printf x >>LATEST
PLANT
fault "the SBOM: no JSON" sums <<PLANT
echo '{' >$sbom
PLANT
echo "ok: the release's check passes the release as made and fails on each fault"
