#!/bin/sh
# Writes Scoop's manifest of a release into its folder, from its own files:
# one JSON file naming the zips of both widths, with their hashes, each at
# URL/VERSION/FILE (URL the TOOL_RELEASE_URL of cmake/publisher.cmake, in
# the release's DESCRIPTION); its checkver finds the latest version in
# URL/LATEST, and its autoupdate takes that version's hashes from its
# SHA256SUMS. Beside it, LATEST, the version pointer that the publisher
# puts at the top of the download folder.
#
# usage: release/scoop_manifest.sh RELEASE_DIR DESCRIPTION
set -eu
dir=$1 description=$2
. "$(dirname "$0")/manifest_inputs.sh"
# Scoop's architectures, each a zip of the release's description.
architectures() { # WITH_VERSION: the zip of this version, or else of any
  separator=
  for zip in $(windows_files zip); do
    bits=$(describe field "$zip" bits)
    printf '%s            "%sbit": {\n' "$separator" "$bits"
    if [ "$1" = yes ]; then
      printf '                "url": "%s",\n' "$url/$version/$zip"
      printf '                "hash": "%s",\n' "$(hash "$zip")"
      printf '                "extract_dir": "%s"\n' "${zip%.zip}"
    else
      printf '                "url": "%s",\n' "$url/\$version/$(any_version "$zip")"
      printf '                "extract_dir": "%s"\n' "$(any_version "${zip%.zip}")"
    fi
    printf '            }'
    separator=",
"
  done
  echo
}
pointer=$(describe files kind=pointer)
cat >"$dir/$(describe files kind=scoop)" <<JSON
{
    "##": "$how",
    "version": "$version",
    "description": "$description_text",
    "homepage": "$homepage",
    "license": "$license",
    "architecture": {
$(architectures yes | sed 's/^    //')
    },
    "bin": "$program.exe",
    "checkver": {
        "url": "$url/$pointer",
        "regex": "^(\\\\d+\\\\.\\\\d+\\\\.\\\\d+)\\\\s*\$"
    },
    "autoupdate": {
        "architecture": {
$(architectures no)
        },
        "hash": {
            "url": "\$baseurl/SHA256SUMS"
        }
    }
}
JSON

# The version pointer that checkver reads, which the publisher puts at the
# top of the download folder, URL/LATEST, for each release: a host's
# listing orders version folders by name, where 1.10.0 comes before 1.9.0.
printf '%s\n' "$version" >"$dir/$pointer"

