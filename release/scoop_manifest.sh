#!/bin/sh
# Writes Scoop's manifest of a release into its folder, from its own files:
# one JSON file naming the zips of both widths, with their hashes, each at
# URL/VERSION/FILE (URL the TOOL_RELEASE_URL of cmake/publisher.cmake, in
# SETTINGS); its checkver finds the latest version in URL/LATEST, and its
# autoupdate takes that version's hashes from its SHA256SUMS. Beside it,
# LATEST, the version pointer that the publisher puts at the top of the
# download folder.
#
# usage: release/scoop_manifest.sh RELEASE_DIR SETTINGS
set -eu
dir=$1 settings=$2
. "$(dirname "$0")/manifest_inputs.sh"
zip64=$name-$version-windows-x64.zip zip32=$name-$version-windows-x86.zip
cat >"$dir/$name.json" <<JSON
{
    "##": "$how",
    "version": "$version",
    "description": "$description",
    "homepage": "$homepage",
    "license": "$license",
    "architecture": {
        "64bit": {
            "url": "$url/$version/$zip64",
            "hash": "$(hash "$zip64")",
            "extract_dir": "${zip64%.zip}"
        },
        "32bit": {
            "url": "$url/$version/$zip32",
            "hash": "$(hash "$zip32")",
            "extract_dir": "${zip32%.zip}"
        }
    },
    "bin": "$program.exe",
    "checkver": {
        "url": "$url/LATEST",
        "regex": "^(\\\\d+\\\\.\\\\d+\\\\.\\\\d+)\\\\s*\$"
    },
    "autoupdate": {
        "architecture": {
            "64bit": {
                "url": "$url/\$version/$name-\$version-windows-x64.zip",
                "extract_dir": "$name-\$version-windows-x64"
            },
            "32bit": {
                "url": "$url/\$version/$name-\$version-windows-x86.zip",
                "extract_dir": "$name-\$version-windows-x86"
            }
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
printf '%s\n' "$version" >"$dir/LATEST"

