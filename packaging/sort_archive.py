#!/usr/bin/env python3
"""Rewrites a .tar.gz or .zip in place with its members in the byte order of
their names, as the C locale sorts them. CPack lists a folder's members in
the order that the file system gives them, which differs from one file
system to another; this order does not. Every member keeps its header as
it was (owner, mode, time, extra fields), and the gzip header records no
name and no time.

usage: sort_archive.py ARCHIVE..."""
import gzip
import io
import sys
import tarfile
import zipfile


def by_name(name):
    return name.encode("utf-8", "surrogateescape")


def sort_tar_gz(path):
    with tarfile.open(path, "r:gz") as archive:
        members = [(m, archive.extractfile(m).read() if m.isfile() else None)
                   for m in archive.getmembers()]
        tar_format = archive.format
    members.sort(key=lambda pair: by_name(pair[0].name))
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tar_format) as archive:
        for member, data in members:
            archive.addfile(member, io.BytesIO(data) if data is not None else None)
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw,
                                                 mtime=0, compresslevel=9) as packed:
        packed.write(out.getvalue())


def sort_zip(path):
    with zipfile.ZipFile(path) as archive:
        members = [(info, archive.read(info)) for info in archive.infolist()]
        comment = archive.comment
    members.sort(key=lambda pair: by_name(pair[0].filename))
    with zipfile.ZipFile(path, "w") as archive:
        archive.comment = comment
        for info, data in members:
            archive.writestr(info, data)


for name in sys.argv[1:]:
    if name.endswith(".tar.gz"):
        sort_tar_gz(name)
    elif name.endswith(".zip"):
        sort_zip(name)
    else:
        sys.exit("sort_archive.py: neither a .tar.gz nor a .zip: " + name)
