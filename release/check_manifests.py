#!/usr/bin/python3
"""Checks the Scoop and winget manifests of a release folder against the
files beside them: each parses; every hash is the file's in SHA256SUMS
(upper case for winget); every URL ends in VERSION/FILE; the version is
the release's; the licence is LICENSE's; the home page is the publisher's page too;
the program that Scoop's bin and
winget's alias name is a file inside its zip; and winget's product codes
are the MSIs' own. Scoop's autoupdate names each width's own zip. winget's
zip holds winget-pkgs' folder of this version and nothing else: the three
manifests, each by the rules of the schema that it declares
(winget_schema.py), its locale its file's, the MSIs installed per machine.
The manifests' names, the zips and MSIs they must name, with their widths
and architectures, and the version are the release's description's
(packaging/description.sh).

usage: check_manifests.py RELEASE_DIR DESCRIPTION"""
import json
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

import yaml

# The schema's and the description's modules are read from the sources,
# which the tests leave as they found them: no bytecode written beside
# them.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import release_description  # noqa: E402
import winget_schema  # noqa: E402

release = Path(sys.argv[1])
settings, files = release_description.read(sys.argv[2])
version = settings["version"]


def named(kind, platform=None):
    return [f for f in files if f["kind"] == kind and platform in (None, f["platform"])]


zips = named("zip", "windows")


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


scoops = named("scoop")
if len(scoops) != 1:
    fail(f"the description names {len(scoops)} Scoop manifests")
scoop = json.loads((release / scoops[0]["name"]).read_text())
if scoop["version"] != version:
    fail(f"Scoop's version is {scoop['version']}")
# Scoop names each width's architecture "64bit" or "32bit".
if sorted(scoop["architecture"]) != sorted(f"{z['bits']}bit" for z in zips):
    fail(f"Scoop's architectures are {sorted(scoop['architecture'])}")
for z in zips:
    arch = f"{z['bits']}bit"
    entry = scoop["architecture"][arch]
    name = file_of(entry["url"])
    if name != z["name"]:
        fail(f"Scoop's {arch} URL names {name}, not the {z['bits']}-bit zip {z['name']}")
    if entry["hash"] != sums[name]:
        fail(f"Scoop's {arch} hash is not {name}'s")
    zip_holds(name, f"{entry['extract_dir']}/{scoop['bin']}")
for key in ("description", "homepage", "license", "checkver", "autoupdate"):
    if not scoop.get(key):
        fail(f"Scoop's manifest has no {key}")
# LICENSE's title names the licence ("MIT License"): its SPDX name is what
# precedes " License".
title = (Path(__file__).parents[1] / "LICENSE").read_text().splitlines()[0]
licence = title.removesuffix(" License")
if scoop["license"] != licence:
    fail(f"Scoop's licence is {scoop['license']}, LICENSE's {licence}")
for z in zips:
    arch = f"{z['bits']}bit"
    url = scoop["autoupdate"]["architecture"][arch]["url"]
    if not url.endswith("/$version/" + z["name"].replace(version, "$version")):
        fail(f"Scoop's {arch} autoupdate URL {url} is not the {z['bits']}-bit zip's")

# winget's zip: one folder of winget-pkgs' layout, three files in it.
archives = named("winget")
if len(archives) != 1:
    fail(f"the description names {len(archives)} winget zips")
with zipfile.ZipFile(release / archives[0]["name"]) as archive, tempfile.TemporaryDirectory() as unpacked:
    members = archive.namelist()
    archive.extractall(unpacked)
    folders = sorted({name.rpartition("/")[0] for name in members})
    wingets = {}
    for name in members:
        text = (Path(unpacked) / name).read_text()
        manifest = yaml.safe_load(text)
        faults = winget_schema.manifest_faults(manifest)
        if faults:
            fail(f"{name}: " + "; ".join(faults))
        wingets[manifest["ManifestType"]] = (Path(name).name, manifest)
        declared = f"$schema=https://aka.ms/winget-manifest.{manifest['ManifestType']}.{manifest['ManifestVersion']}.schema.json"
        if declared not in text.splitlines()[0]:
            fail(f"{name} does not declare the schema of its type and version")
if sorted(wingets) != ["defaultLocale", "installer", "version"] or len(members) != 3:
    fail(f"winget's folder holds {members}")
identifier = wingets["version"][1]["PackageIdentifier"]
want_folder = f"manifests/{identifier[0].lower()}/{identifier.replace('.', '/')}/{version}"
if folders != [want_folder]:
    fail(f"winget's manifests are in {folders}, not {want_folder}")
_, locale = wingets["defaultLocale"]
want_names = {"version": f"{identifier}.yaml", "installer": f"{identifier}.installer.yaml",
              "defaultLocale": f"{identifier}.locale.{locale['PackageLocale']}.yaml"}
for kind, (name, _) in wingets.items():
    if name != want_names[kind]:
        fail(f"winget's {kind} manifest is {name}, not {want_names[kind]}")
if locale["PackageLocale"] != wingets["version"][1]["DefaultLocale"]:
    fail(f"the default locale is {wingets['version'][1]['DefaultLocale']}, the locale file's {locale['PackageLocale']}")
if locale["License"] != licence:
    fail(f"winget's licence is {locale['License']}, LICENSE's {licence}")
# The licence and the release notes that winget links are the release's.
texts = [f["name"] for f in named("text")]
for key, want in (("LicenseUrl", "LICENSE"), ("ReleaseNotesUrl", "CHANGELOG.md")):
    if want not in texts:
        fail(f"the description names no {want}, which winget links")
    if file_of(locale[key]) != want:
        fail(f"winget's {key} {locale[key]} is not the release's {want}")
if locale["PackageUrl"] != scoop["homepage"]:
    fail(f"winget's home page {locale['PackageUrl']} is not Scoop's {scoop['homepage']}")
if locale["PublisherUrl"] != scoop["homepage"]:
    fail(f"winget's publisher page {locale['PublisherUrl']} is not the home page {scoop['homepage']}")
wingets = {kind: manifest for kind, (_, manifest) in wingets.items()}
for kind, manifest in wingets.items():
    if manifest["PackageVersion"] != version:
        fail(f"winget's {kind} manifest is of version {manifest['PackageVersion']}")
    if manifest["ManifestVersion"] != winget_schema.SCHEMA_VERSION:
        fail(f"winget's {kind} manifest is of schema {manifest['ManifestVersion']}")
if len({m["PackageIdentifier"] for m in wingets.values()}) != 1:
    fail("the winget manifests name different packages")
kinds = set()
for installer in wingets["installer"]["Installers"]:
    name = file_of(installer["InstallerUrl"])
    described = [f for f in files if f["name"] == name]
    if not described or described[0]["arch"] != installer["Architecture"]:
        fail(f"winget's {installer['Architecture']} installer names {name}, of another architecture")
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
        if installer.get("Scope") != "machine":
            fail(f"winget installs {name} for the scope {installer.get('Scope')}, not per machine")
        properties = subprocess.run(["msiinfo", "export", str(release / name), "Property"],
                                    check=True, capture_output=True, text=True).stdout
        code = [line.split("\t")[1].strip() for line in properties.splitlines()
                if line.startswith("ProductCode\t")]
        if code != [installer["ProductCode"]]:
            fail(f"winget's product code of {name} is not the package's {code}")
    else:
        fail(f"an installer of type {kind}")
if kinds != {("zip", z["arch"]) for z in zips} | {("wix", m["arch"]) for m in named("msi")}:
    fail(f"winget's installers are {sorted(kinds)}")
print("the Scoop and winget manifests name the release's files, hashes and version")
