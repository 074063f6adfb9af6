"""The release's description as packaging/description.sh reads it, for the
release's Python scripts: its settings ("release" lines) and its files
("file" lines: name, kind, platform, arch, bits, preset, for); and the
parts that each preset's program links in (release/linked: preset, part,
package, licence, author)."""
from pathlib import Path

FILE_COLUMNS = ("name", "kind", "platform", "arch", "bits", "preset", "for")
LINKED_COLUMNS = ("preset", "part", "package", "licence", "author")


def read(description):
    """The settings, a dict, and the files, a list of dicts."""
    settings, files = {}, []
    for line in Path(description).read_text().splitlines():
        fields = line.split("\t")
        if fields[0] == "release":
            settings[fields[1]] = fields[2]
        elif fields[0] == "file":
            files.append(dict(zip(FILE_COLUMNS, fields[1:])))
    return settings, files


def linked():
    """release/linked's lines, each a dict."""
    text = (Path(__file__).parent / "linked").read_text()
    return [dict(zip(LINKED_COLUMNS, line.split("\t"))) for line in text.splitlines()
            if line and not line.startswith("#")]
