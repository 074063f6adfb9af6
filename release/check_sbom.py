#!/usr/bin/python3
"""Checks the release's SBOM against what SPDX 2.3 requires of a document,
its packages and its relationships, and against the release: every
release file but BUILDINFO and the SBOM is a package with the hash that
SHA256SUMS gives it; every part that release/linked gives a preset is a
package with a version, and each file that the preset makes statically
links it; each file that a preset builds is generated from the source
tarball; and every relationship names elements of the document.

usage: check_sbom.py RELEASE_DIR DESCRIPTION   (in the work tree)"""
import json
import re
import sys
from pathlib import Path

# The description's reader is read from the sources, which the tests
# leave as they found them: no bytecode written beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import release_description  # noqa: E402

release = Path(sys.argv[1])
_, files = release_description.read(sys.argv[2])
linked = release_description.linked()
sums = dict(reversed(line.split(maxsplit=1)) for line in (release / "SHA256SUMS").read_text().splitlines())


def fail(message):
    print(f"FAIL: the SBOM: {message}")
    sys.exit(1)


sbom = [f["name"] for f in files if f["kind"] == "sbom"]
if len(sbom) != 1:
    fail(f"the description names {len(sbom)} SBOMs")
try:
    document = json.loads((release / sbom[0]).read_text())
except (OSError, ValueError) as error:
    fail(f"{sbom[0]} is no JSON document: {error}")

# The document's own fields.
ID = re.compile(r"SPDXRef-[A-Za-z0-9.-]+")
AGENT = re.compile(r"(Person|Organization): .+|NOASSERTION")
for key, want in (("spdxVersion", "SPDX-2.3"), ("dataLicense", "CC0-1.0"), ("SPDXID", "SPDXRef-DOCUMENT")):
    if document.get(key) != want:
        fail(f"{key} is {document.get(key)!r}, not {want}")
if not document.get("name"):
    fail("the document has no name")
if not re.fullmatch(r"[a-z][a-z0-9+.-]*://[^#\s]+", document.get("documentNamespace", "")):
    fail(f"the namespace {document.get('documentNamespace')!r} is no URI without a part after #")
creation = document.get("creationInfo", {})
if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", creation.get("created", "")):
    fail(f"created is {creation.get('created')!r}, not a UTC time as SPDX writes it")
creators = creation.get("creators", [])
if not creators or not all(re.fullmatch(r"(Person|Organization|Tool): .+", c) for c in creators):
    fail(f"the creators are {creators}")

# Each package's fields.
LICENCE = re.compile(r"NOASSERTION|NONE|[A-Za-z0-9.+-]+( (AND|OR|WITH) [A-Za-z0-9.+-]+)*")
packages = {}
for package in document.get("packages", []):
    spdx_id = package.get("SPDXID", "")
    if not ID.fullmatch(spdx_id) or spdx_id in packages:
        fail(f"a package's SPDXID {spdx_id!r} is no identifier, or another's")
    packages[spdx_id] = package
    if not package.get("name"):
        fail(f"{spdx_id} has no name")
    location = package.get("downloadLocation", "")
    if location not in ("NONE", "NOASSERTION") and not re.fullmatch(r"https?://\S+", location):
        fail(f"{spdx_id}'s downloadLocation is {location!r}")
    if package.get("filesAnalyzed", True) and "packageVerificationCode" not in package:
        fail(f"{spdx_id}'s files are analysed, and it has no verification code")
    for key in ("supplier", "originator"):
        if key in package and not AGENT.fullmatch(package[key]):
            fail(f"{spdx_id}'s {key} is {package[key]!r}")
    for key in ("licenseDeclared", "licenseConcluded"):
        if key in package and not LICENCE.fullmatch(package[key]):
            fail(f"{spdx_id}'s {key} is no licence expression: {package[key]!r}")
    for checksum in package.get("checksums", []):
        if checksum.get("algorithm") != "SHA256" or not re.fullmatch(r"[0-9a-f]{64}", checksum.get("checksumValue", "")):
            fail(f"{spdx_id} has a checksum that is no SHA-256: {checksum}")

# The relationships: between elements of the document, of SPDX's types.
TYPES = {"DESCRIBES", "STATIC_LINK", "GENERATED_FROM", "CONTAINS", "DYNAMIC_LINK"}
relations = set()
for relation in document.get("relationships", []):
    a, kind, b = (relation.get(k) for k in ("spdxElementId", "relationshipType", "relatedSpdxElement"))
    if kind not in TYPES:
        fail(f"a relationship of type {kind!r}")
    for element in (a, b):
        if element != "SPDXRef-DOCUMENT" and element not in packages:
            fail(f"a relationship names {element!r}, which the document does not hold")
    relations.add((a, kind, b))

# The release's files, their hashes and their parts.
by_name = {p["name"]: spdx_id for spdx_id, p in packages.items() if p.get("checksums")}
source = [f["name"] for f in files if f["kind"] == "source"]
for file in files:
    if file["kind"] in ("buildinfo", "sbom"):
        continue
    spdx_id = by_name.get(file["name"])
    if spdx_id is None:
        fail(f"no package is the release file {file['name']}")
    if [c["checksumValue"] for c in packages[spdx_id]["checksums"]] != [sums.get(file["name"])]:
        fail(f"{file['name']}'s hash is not SHA256SUMS's")
    if ("SPDXRef-DOCUMENT", "DESCRIBES", spdx_id) not in relations:
        fail(f"the document does not describe {file['name']}")
    if file["preset"] != "-" and (spdx_id, "GENERATED_FROM", by_name.get(source[0])) not in relations:
        fail(f"{file['name']} is not generated from the source tarball")
    for part in (p for p in linked if p["preset"] == file["preset"]):
        purl = f"pkg:deb/debian/{part['package']}@"
        found = [k for k, p in packages.items() if p["name"] == part["part"]
                 and any(r.get("referenceLocator", "").startswith(purl) for r in p.get("externalRefs", []))
                 and (spdx_id, "STATIC_LINK", k) in relations]
        if not found:
            fail(f"{file['name']} does not link {part['part']} of {part['package']}")
        if not packages[found[0]].get("versionInfo") or packages[found[0]].get("licenseDeclared") != part["licence"]:
            fail(f"{part['part']} of {part['package']} has no version, or another licence than {part['licence']}")
if len(by_name) != len([f for f in files if f["kind"] not in ("buildinfo", "sbom")]):
    fail(f"it holds files that the release does not: {sorted(by_name)}")
print(f"the SBOM is an SPDX 2.3 document of the release's {len(by_name)} files and what they link in")
