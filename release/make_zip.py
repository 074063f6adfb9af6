#!/usr/bin/env python3
"""Zips the files under a folder into ARCHIVE, the same bytes wherever and
whenever it runs: the members in the byte order of their names, each with
the time of SOURCE_DATE_EPOCH (in UTC), mode 0644 and no owner, whatever
the file system, the umask and the clock say.

usage: make_zip.py ARCHIVE FOLDER"""
import os
import sys
import time
import zipfile
from pathlib import Path


def main(archive, folder):
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    stamp = time.gmtime(max(epoch, 315532800))[:6]  # zip's times begin in 1980
    root = Path(folder)
    names = sorted((p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file()),
                   key=lambda name: name.encode("utf-8", "surrogateescape"))
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as out:
        for name in names:
            member = zipfile.ZipInfo(name, stamp)
            member.create_system = 3  # Unix, so that the mode below is read
            member.external_attr = 0o100644 << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(member, (root / name).read_bytes())
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or "SOURCE_DATE_EPOCH" not in os.environ:
        print("usage: SOURCE_DATE_EPOCH=... make_zip.py ARCHIVE FOLDER", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
