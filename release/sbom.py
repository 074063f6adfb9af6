#!/usr/bin/python3
"""Writes the release's software bill of materials, an SPDX 2.3 JSON
document, to standard output: each release file of RELEASE_DIR as a
package with its SHA-256, but BUILDINFO, which names the builder's own
tools, and the SBOM itself; each part that a release preset's program
links in (release/linked) as a package of the version of the Debian
package that brings it, with its licence, supplier and exact source;
and how they relate: the document describes the release files, each
file made by a preset statically links that preset's parts, and each
file built from the sources is generated from the source tarball. The
same release gives the same bytes: the time is SOURCE_DATE_EPOCH's, the
namespace the commit's.

usage: sbom.py RELEASE_DIR DESCRIPTION   (in the work tree)"""
import datetime
import hashlib
import json
import os
import re
import subprocess
import sys
from pathlib import Path
from urllib.parse import quote

# The description's reader is read from the sources, which the tests
# leave as they found them: no bytecode written beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import release_description  # noqa: E402

release = Path(sys.argv[1])
settings, files = release_description.read(sys.argv[2])
linked = release_description.linked()


def dpkg(package, field):
    return subprocess.run(["dpkg-query", "-W", "-f", "${" + field + "}", package],
                          check=True, capture_output=True, text=True).stdout


def spdx_id(kind, name):
    return f"SPDXRef-{kind}-" + re.sub(r"[^A-Za-z0-9.]+", "-", name)


version, name = settings["version"], settings["name"]
commit = subprocess.run(["sh", "packaging/source_commit.sh", "commit"],
                        check=True, capture_output=True, text=True).stdout.strip()
epoch = int(os.environ["SOURCE_DATE_EPOCH"])
created = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
publisher = f"Organization: {settings['publisher']}"
packages, relationships = [], []
source = [f for f in files if f["kind"] == "source"][0]
for file in files:
    if file["kind"] in ("buildinfo", "sbom"):
        continue
    digest = hashlib.sha256((release / file["name"]).read_bytes()).hexdigest()
    packages.append({
        "SPDXID": spdx_id("File", file["name"]),
        "name": file["name"],
        "versionInfo": version,
        "supplier": publisher,
        "downloadLocation": f"{settings['url']}/{version}/{file['name']}",
        "homepage": settings["homepage"],
        "filesAnalyzed": False,
        "checksums": [{"algorithm": "SHA256", "checksumValue": digest}],
        "licenseDeclared": settings["license"],
        "licenseConcluded": "NOASSERTION",
        "copyrightText": settings["copyright"],
        "summary": file["for"],
    })
    relationships.append({"spdxElementId": "SPDXRef-DOCUMENT", "relationshipType": "DESCRIBES",
                          "relatedSpdxElement": spdx_id("File", file["name"])})
    if file["preset"] != "-":
        relationships.append({"spdxElementId": spdx_id("File", file["name"]), "relationshipType": "GENERATED_FROM",
                              "relatedSpdxElement": spdx_id("File", source["name"])})
parts = {}
for part in linked:
    key = spdx_id("Part", f"{part['part']}-{part['package']}")
    if key not in parts:
        package_version = dpkg(part["package"], "Version")
        origin, origin_version = dpkg(part["package"], "source:Package"), dpkg(part["package"], "source:Version")
        parts[key] = {
            "SPDXID": key,
            "name": part["part"],
            "versionInfo": package_version,
            "supplier": "Organization: Debian",
            "originator": f"Organization: {part['author']}",
            "downloadLocation": f"https://snapshot.debian.org/package/{origin}/{origin_version}/",
            "filesAnalyzed": False,
            "licenseDeclared": part["licence"],
            "licenseConcluded": "NOASSERTION",
            "copyrightText": "NOASSERTION",
            "externalRefs": [{
                "referenceCategory": "PACKAGE-MANAGER", "referenceType": "purl",
                "referenceLocator": f"pkg:deb/debian/{part['package']}@{quote(package_version)}"
                                    f"?arch={dpkg(part['package'], 'Architecture')}",
            }],
            "comment": f"Debian's package {part['package']}, built from its source package {origin} "
                       f"{origin_version}; its copyright file is the notice that the release file carries.",
        }
    for file in files:
        if file["preset"] == part["preset"]:
            relationships.append({"spdxElementId": spdx_id("File", file["name"]), "relationshipType": "STATIC_LINK",
                                  "relatedSpdxElement": key})
document = {
    "spdxVersion": "SPDX-2.3",
    "dataLicense": "CC0-1.0",
    "SPDXID": "SPDXRef-DOCUMENT",
    "name": f"{name}-{version}",
    "documentNamespace": f"{settings['url']}/{version}/spdx/{commit}",
    "creationInfo": {"created": created, "creators": [publisher, "Tool: release/sbom.py"]},
    "packages": packages + [parts[key] for key in sorted(parts)],
    "relationships": relationships,
}
json.dump(document, sys.stdout, indent=2, ensure_ascii=False)
print()
