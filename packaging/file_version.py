#!/usr/bin/env python3
"""Prints the file version of a Windows program, as its version resource
gives it (the fixed part's FileVersion: four numbers joined by dots), which
Windows Installer compares when it decides whether to replace a file.

usage: packaging/file_version.py PROGRAM
"""
import struct
import sys

# VS_FIXEDFILEINFO begins with this signature, then the structure's
# version, then the file version's high and low double words.
SIGNATURE = struct.pack("<I", 0xFEEF04BD)


def main(path):
    with open(path, "rb") as program:
        data = program.read()
    at = data.find(SIGNATURE)
    if at < 0 or at + 16 > len(data):
        print(f"file_version.py: {path} has no version resource", file=sys.stderr)
        return 1
    high, low = struct.unpack_from("<II", data, at + 8)
    print(f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: file_version.py PROGRAM", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
