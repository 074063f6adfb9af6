"""Plants a fault in a release file, for check_release_checks.sh: runs a
Python statement on the file as loaded and writes it back. KIND is scoop
(m is the Scoop manifest at PATH), sbom (m is the SBOM at PATH), a
winget manifest type (version,
defaultLocale, installer: m is that manifest in the winget zip at PATH;
members, the zip's files by name, may change too) or zip (members, the
files of the zip at PATH). The statement pass writes the file back as it
was, for the check to pass.

usage: plant_fault.py PATH KIND STATEMENT"""
import json
import sys
import zipfile

import yaml

path, kind, statement = sys.argv[1:4]
if kind == "scoop":
    with open(path) as file:
        m = json.load(file)
    exec(statement)
    with open(path, "w") as file:
        json.dump(m, file, indent=4)
    sys.exit(0)
if kind == "sbom":
    with open(path) as file:
        m = json.load(file)
    exec(statement)
    with open(path, "w") as file:
        json.dump(m, file, indent=2, ensure_ascii=False)
        file.write("\n")
    sys.exit(0)
with zipfile.ZipFile(path) as archive:
    members = {name: archive.read(name) for name in archive.namelist()}
if kind == "zip":
    exec(statement)
for name, data in list(members.items()) if kind != "zip" else []:
    text = data.decode()
    m = yaml.safe_load(text)
    if m["ManifestType"] != kind:
        continue
    # The first line is the comment that declares the schema.
    schema = text.splitlines()[0]
    exec(statement)
    if name in members:
        members[name] = (schema + "\n" + yaml.safe_dump(m, sort_keys=False)).encode()
with zipfile.ZipFile(path, "w") as archive:
    for name, data in members.items():
        archive.writestr(name, data)
