#!/usr/bin/python3
"""Checks the Scoop and winget manifests of a release folder against the
files beside them: each parses; every hash is the file's in SHA256SUMS
(upper case for winget); every URL ends in VERSION/FILE; the version is
the release's; the program that Scoop's bin and winget's alias name is a
file inside its zip; and winget's product codes are the MSIs' own.

usage: check_manifests.py RELEASE_DIR VERSION"""
import json
import subprocess
import sys
import zipfile
from pathlib import Path

import yaml

release, version = Path(sys.argv[1]), sys.argv[2]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


sums = {}
for line in (release / "SHA256SUMS").read_text().splitlines():
    digest, name = line.split(maxsplit=1)
    sums[name] = digest


def file_of(url):
    prefix, _, name = url.rpartition("/")
    if not prefix.endswith("/" + version):
        fail(f"{url} is not in the folder of version {version}")
    if name not in sums:
        fail(f"{url} names {name}, which SHA256SUMS does not list")
    return name


def zip_holds(name, member):
    with zipfile.ZipFile(release / name) as archive:
        if member not in archive.namelist():
            fail(f"{name} holds no {member}")


scoops = list(release.glob("*.json"))
if len(scoops) != 1:
    fail(f"{len(scoops)} Scoop manifests")
scoop = json.loads(scoops[0].read_text())
if scoop["version"] != version:
    fail(f"Scoop's version is {scoop['version']}")
for arch in ("64bit", "32bit"):
    entry = scoop["architecture"][arch]
    name = file_of(entry["url"])
    if entry["hash"] != sums[name]:
        fail(f"Scoop's {arch} hash is not {name}'s")
    zip_holds(name, f"{entry['extract_dir']}/{scoop['bin']}")
for key in ("description", "homepage", "license", "checkver", "autoupdate"):
    if not scoop.get(key):
        fail(f"Scoop's manifest has no {key}")

wingets = {}
for path in release.glob("*.yaml"):
    manifest = yaml.safe_load(path.read_text())
    wingets[manifest["ManifestType"]] = manifest
if sorted(wingets) != ["defaultLocale", "installer", "version"]:
    fail(f"winget manifests of the types {sorted(wingets)}")
for kind, manifest in wingets.items():
    if manifest["PackageVersion"] != version:
        fail(f"winget's {kind} manifest is of version {manifest['PackageVersion']}")
    if manifest["ManifestVersion"] != "1.6.0":
        fail(f"winget's {kind} manifest is of schema {manifest['ManifestVersion']}")
if len({m["PackageIdentifier"] for m in wingets.values()}) != 1:
    fail("the winget manifests name different packages")
kinds = set()
for installer in wingets["installer"]["Installers"]:
    name = file_of(installer["InstallerUrl"])
    if installer["InstallerSha256"] != sums[name].upper():
        fail(f"winget's hash of {name} is not SHA256SUMS's, in upper case")
    kind = installer["InstallerType"]
    kinds.add((kind, installer["Architecture"]))
    if kind == "zip":
        if installer["NestedInstallerType"] != "portable":
            fail(f"{name} is no portable zip")
        for nested in installer["NestedInstallerFiles"]:
            zip_holds(name, nested["RelativeFilePath"].replace("\\", "/"))
            if not nested.get("PortableCommandAlias"):
                fail(f"{name} has no command alias")
    elif kind == "wix":
        properties = subprocess.run(["msiinfo", "export", str(release / name), "Property"],
                                    check=True, capture_output=True, text=True).stdout
        code = [line.split("\t")[1].strip() for line in properties.splitlines()
                if line.startswith("ProductCode\t")]
        if code != [installer["ProductCode"]]:
            fail(f"winget's product code of {name} is not the package's {code}")
    else:
        fail(f"an installer of type {kind}")
if kinds != {("zip", "x64"), ("zip", "x86"), ("wix", "x64"), ("wix", "x86")}:
    fail(f"winget's installers are {sorted(kinds)}")
print("the Scoop and winget manifests name the release's files, hashes and version")
