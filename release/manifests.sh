#!/bin/sh
# Writes the Scoop and winget manifests of a release into its folder, from
# its own files: the zips and Windows Installer packages that SHA256SUMS
# lists there, with their hashes, each at URL/VERSION/FILE (URL the
# TOOL_RELEASE_URL of cmake/publisher.cmake, in SETTINGS). Scoop's is one
# JSON file, which finds the latest version in URL/LATEST (the pointer
# written here, which the publisher puts at the top of the download
# folder) and takes its hashes from that version's SHA256SUMS. winget's are the three files of
# its multi-file schema, with the hashes in upper case, as winget writes
# them, in a zip (NAME-VERSION-winget.zip) of the folder that winget-pkgs
# keeps them in: manifests/LETTER/PUBLISHER/NAME/VERSION/, which holds
# nothing else, as `winget install --manifest FOLDER` reads every file
# there.
#
# usage: SOURCE_DATE_EPOCH=... release/manifests.sh RELEASE_DIR SETTINGS
set -eu
dir=$1 settings=$2
setting() { sed -n "s/^$1=//p" "$settings"; }
name=$(setting name) version=$(setting version) url=$(setting url)
program=$(setting program) description=$(setting description)
publisher=$(setting publisher) homepage=$(setting homepage)
license=$(setting license) copyright=$(setting copyright)
hash() { awk -v file="$1" '$2 == file { print $1 }' "$dir/SHA256SUMS"; }
upper() { printf '%s' "$1" | tr '[:lower:]' '[:upper:]'; }
product_code() { msiinfo export "$dir/$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
for arch in x64 x86; do
  zip=$name-$version-windows-$arch.zip msi=$name-$version-windows-$arch.msi
  [ -n "$(hash "$zip")" ] && [ -n "$(hash "$msi")" ] ||
    { echo "manifests.sh: SHA256SUMS lacks $zip or $msi" >&2; exit 1; }
done
zip64=$name-$version-windows-x64.zip zip32=$name-$version-windows-x86.zip

how="The URLs are TOOL_RELEASE_URL/VERSION/FILE: whoever publishes the release sets TOOL_RELEASE_URL in cmake/publisher.cmake and commits it."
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

id=$program.$program locale=en-US
# winget-pkgs' folder of this version: the identifier's first letter in
# lower case, then each of its parts.
folder=manifests/$(printf '%.1s' "$id" | tr '[:upper:]' '[:lower:]')/$(printf '%s' "$id" | tr . /)/$version
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$folder"
schema() {
  echo "# yaml-language-server: \$schema=https://aka.ms/winget-manifest.$1.1.6.0.schema.json"
  echo "# $how"
}
{
  schema version
  echo "PackageIdentifier: $id"
  echo "PackageVersion: $version"
  echo "DefaultLocale: $locale"
  echo "ManifestType: version"
  echo "ManifestVersion: 1.6.0"
} >"$stage/$folder/$id.yaml"
{
  schema defaultLocale
  echo "PackageIdentifier: $id"
  echo "PackageVersion: $version"
  echo "PackageLocale: $locale"
  echo "Publisher: $publisher"
  echo "PublisherUrl: $homepage"
  echo "PackageName: $program"
  echo "PackageUrl: $homepage"
  echo "License: $license"
  echo "LicenseUrl: $url/$version/LICENSE"
  echo "Copyright: $copyright"
  echo "ShortDescription: $description"
  echo "Moniker: $name"
  echo "ReleaseNotesUrl: $url/$version/CHANGELOG.md"
  echo "InstallationNotes: The Windows Installer package appends its folder to the system Path, and the zip gives the command $program; open a new prompt to run $program by name."
  echo "ManifestType: defaultLocale"
  echo "ManifestVersion: 1.6.0"
} >"$stage/$folder/$id.locale.$locale.yaml"
{
  schema installer
  echo "PackageIdentifier: $id"
  echo "PackageVersion: $version"
  echo "Installers:"
  for arch in x64 x86; do
    zip=$name-$version-windows-$arch.zip
    echo "  - Architecture: $arch"
    echo "    InstallerType: zip"
    echo "    NestedInstallerType: portable"
    echo "    NestedInstallerFiles:"
    echo "      - RelativeFilePath: ${zip%.zip}\\$program.exe"
    echo "        PortableCommandAlias: $program"
    echo "    InstallerUrl: $url/$version/$zip"
    echo "    InstallerSha256: $(upper "$(hash "$zip")")"
  done
  for arch in x64 x86; do
    msi=$name-$version-windows-$arch.msi
    echo "  - Architecture: $arch"
    echo "    InstallerType: wix"
    echo "    Scope: machine"
    echo "    InstallerUrl: $url/$version/$msi"
    echo "    InstallerSha256: $(upper "$(hash "$msi")")"
    echo "    ProductCode: '$(product_code "$msi")'"
  done
  echo "ManifestType: installer"
  echo "ManifestVersion: 1.6.0"
} >"$stage/$folder/$id.installer.yaml"
python3 "$(dirname "$0")/make_zip.py" "$dir/$name-$version-winget.zip" "$stage"
