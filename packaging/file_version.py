#!/usr/bin/env python3
"""Prints the file version of a Windows program, as its version resource
gives it (the fixed part's FileVersion: four numbers joined by dots), which
Windows Installer compares when it decides whether to replace a file; with
--language, the language of its first translation (\\VarFileInfo\\
Translation), in decimal, as the File table's Language holds it.

usage: packaging/file_version.py [--language] PROGRAM
"""
import struct
import sys

# VS_FIXEDFILEINFO begins with this signature, then the structure's
# version, then the file version's high and low double words.
SIGNATURE = struct.pack("<I", 0xFEEF04BD)
# The Translation entry's key, in UTF-16 with its NUL; its value, on the
# next double-word boundary, begins with the first translation's language.
TRANSLATION = "Translation\0".encode("utf-16-le")


def main(path, language=False):
    with open(path, "rb") as program:
        data = program.read()
    if language:
        at = data.find(TRANSLATION)
        if at < 0:
            print(f"file_version.py: {path} has no translation", file=sys.stderr)
            return 1
        value = (at + len(TRANSLATION) + 3) & ~3
        print(struct.unpack_from("<H", data, value)[0])
        return 0
    at = data.find(SIGNATURE)
    if at < 0 or at + 16 > len(data):
        print(f"file_version.py: {path} has no version resource", file=sys.stderr)
        return 1
    high, low = struct.unpack_from("<II", data, at + 8)
    print(f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")
    return 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    language = arguments[:1] == ["--language"]
    if language:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print("usage: file_version.py [--language] PROGRAM", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(arguments[0], language))
