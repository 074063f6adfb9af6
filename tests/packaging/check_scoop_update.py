#!/usr/bin/python3
"""Runs a release's Scoop manifest's checkver and autoupdate as Scoop does,
against a plain file host on 127.0.0.1 laid out as URL/VERSION/FILE, with
the release's LATEST at URL/LATEST: two copies of the release relabelled
as later versions whose names do not sort as their numbers (X.9.0 and
X.10.0: its zips' names and folders, and its SHA256SUMS), the newer one's
LATEST on top, as its publisher leaves it. The manifest's URLs have their
host replaced by the local one. checkver's regex runs over what its URL
gives (a listing of URL/ is in name order there, as on most hosts: 10
before 9), taking the first match, or the last under "reverse"; it must
find the newer version. autoupdate's URLs, with $version put in, must
name files that the host has, and the hash that $baseurl/SHA256SUMS gives
each file by its name must be the file's; its extract_dir must hold the
bin.

usage: check_scoop_update.py RELEASE_DIR"""
import functools
import hashlib
import http.server
import io
import json
import re
import sys
import tempfile
import threading
import urllib.request
import zipfile
from pathlib import Path


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """A file server that logs nothing: the check's output is its own."""

    def log_message(self, *args):
        pass


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def relabelled(data, old, new):
    """The zip's bytes with every member's name saying new for old."""
    out = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(data)) as source, zipfile.ZipFile(out, "w") as target:
        for member in source.infolist():
            content = source.read(member)
            member.filename = member.filename.replace(old, new)
            target.writestr(member, content)
    return out.getvalue()


def fill_host(host, release, manifest, version, labels):
    zips = [Path(entry["url"]).name for entry in manifest["architecture"].values()]
    latest = (release / "LATEST").read_text()
    if latest != f"{version}\n":
        fail(f"the release's LATEST says {latest!r}, not {version}")
    (host / "LATEST").write_text(latest.replace(version, labels[-1]))
    for label in labels:
        folder = host / label
        folder.mkdir()
        sums = []
        for name in zips:
            data = (release / name).read_bytes()
            if label != version:
                data = relabelled(data, version, label)
            target = name.replace(version, label)
            (folder / target).write_bytes(data)
            sums.append(f"{hashlib.sha256(data).hexdigest()}  {target}\n")
        (folder / "SHA256SUMS").write_text("".join(sums))


def fetch(url):
    try:
        with urllib.request.urlopen(url, timeout=30) as response:
            return response.read()
    except OSError as error:
        fail(f"{url}: {error}")


def main(release):
    manifests = list(release.glob("*.json"))
    if len(manifests) != 1:
        fail(f"{len(manifests)} Scoop manifests in {release}")
    manifest = json.loads(manifests[0].read_text())
    version = manifest["version"]
    major = version.split(".")[0]
    labels = (f"{major}.9.0", f"{major}.10.0")
    later = labels[-1]
    first_url = manifest["architecture"]["64bit"]["url"]
    base = first_url[: -len(f"/{version}/{Path(first_url).name}")]
    if first_url != f"{base}/{version}/{Path(first_url).name}":
        fail(f"{first_url} is not at URL/{version}/FILE")

    with tempfile.TemporaryDirectory() as folder:
        host = Path(folder)
        fill_host(host, release, manifest, version, labels)
        handler = functools.partial(QuietHandler, directory=str(host))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            local = f"http://127.0.0.1:{server.server_address[1]}"

            def here(url):
                if not url.startswith(base):
                    fail(f"{url} is not under the release URL {base}")
                return local + url[len(base):]

            checkver = manifest["checkver"]
            page = fetch(here(checkver["url"])).decode()
            found = [m.group(1) for m in re.finditer(checkver["regex"], page)]
            if not found:
                fail(f"checkver's regex finds nothing in the listing of {checkver['url']}")
            chosen = found[-1] if checkver.get("reverse") else found[0]
            if chosen != later:
                fail(f"checkver chose {chosen} of {found}, not the later {later}")

            autoupdate = manifest["autoupdate"]
            for arch, entry in autoupdate["architecture"].items():
                url = here(entry["url"].replace("$version", chosen))
                data = fetch(url)
                baseurl = url.rpartition("/")[0]
                sums_url = entry.get("hash", autoupdate.get("hash"))["url"]
                sums = fetch(sums_url.replace("$baseurl", baseurl).replace("$version", chosen)).decode()
                name = url.rpartition("/")[2]
                hashes = [line.split()[0] for line in sums.splitlines()
                          if len(line.split()) == 2 and line.split()[1].lstrip("*") == name]
                if hashes != [hashlib.sha256(data).hexdigest()]:
                    fail(f"the {arch} hash that SHA256SUMS gives {name} is {hashes}, not the file's")
                folder_name = entry["extract_dir"].replace("$version", chosen)
                with zipfile.ZipFile(io.BytesIO(data)) as archive:
                    if f"{folder_name}/{manifest['bin']}" not in archive.namelist():
                        fail(f"{name} holds no {folder_name}/{manifest['bin']}")
        finally:
            server.shutdown()
            server.server_close()
    print(f"Scoop's checkver finds {later} on the host, and its autoupdate URLs and hashes hold")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: check_scoop_update.py RELEASE_DIR", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(Path(sys.argv[1])))
