#!/bin/sh
# Writes winget's manifests of a release into its folder, from its own
# files: the three files of its multi-file schema, naming the zips and
# Windows Installer packages of both widths with their hashes in upper
# case, as winget writes them, each at URL/VERSION/FILE (URL the
# TOOL_RELEASE_URL of cmake/publisher.cmake, in the release's DESCRIPTION),
# in a zip (NAME-VERSION-winget.zip) of the folder that winget-pkgs keeps
# them in: manifests/LETTER/PUBLISHER/NAME/VERSION/, which holds nothing
# else, as `winget install --manifest FOLDER` reads every file there.
#
# usage: SOURCE_DATE_EPOCH=... release/winget_manifests.sh RELEASE_DIR DESCRIPTION
set -eu
dir=$1 description=$2
. "$(dirname "$0")/manifest_inputs.sh"
upper() { printf '%s' "$1" | tr '[:lower:]' '[:upper:]'; }
product_code() { msiinfo export "$dir/$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
id=$program.$program locale=en-US
# winget-pkgs' folder of this version: the identifier's first letter in
# lower case, then each of its parts.
folder=manifests/$(printf '%.1s' "$id" | tr '[:upper:]' '[:lower:]')/$(printf '%s' "$id" | tr . /)/$version
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$folder"
# The version of winget's schemas that the manifests follow, not the tool's.
schema_version=$(cd "$(dirname "$0")" && /usr/bin/python3 -B -c 'import winget_schema; print(winget_schema.SCHEMA_VERSION)') ||
  exit 1
schema() {
  echo "# yaml-language-server: \$schema=https://aka.ms/winget-manifest.$1.$schema_version.schema.json"
  echo "# $how"
}
{
  schema version
  echo "PackageIdentifier: $id"
  echo "PackageVersion: $version"
  echo "DefaultLocale: $locale"
  echo "ManifestType: version"
  echo "ManifestVersion: $schema_version"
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
  echo "ShortDescription: $description_text"
  echo "Moniker: $name"
  echo "ReleaseNotesUrl: $url/$version/CHANGELOG.md"
  echo "InstallationNotes: The Windows Installer package appends its folder to the system Path, and the zip gives the command $program; open a new prompt to run $program by name."
  echo "ManifestType: defaultLocale"
  echo "ManifestVersion: $schema_version"
} >"$stage/$folder/$id.locale.$locale.yaml"
{
  schema installer
  echo "PackageIdentifier: $id"
  echo "PackageVersion: $version"
  echo "Installers:"
  for zip in $(windows_files zip); do
    echo "  - Architecture: $(describe field "$zip" arch)"
    echo "    InstallerType: zip"
    echo "    NestedInstallerType: portable"
    echo "    NestedInstallerFiles:"
    echo "      - RelativeFilePath: ${zip%.zip}\\$program.exe"
    echo "        PortableCommandAlias: $program"
    echo "    InstallerUrl: $url/$version/$zip"
    echo "    InstallerSha256: $(upper "$(hash "$zip")")"
  done
  for msi in $(windows_files msi); do
    echo "  - Architecture: $(describe field "$msi" arch)"
    echo "    InstallerType: wix"
    echo "    Scope: machine"
    echo "    InstallerUrl: $url/$version/$msi"
    echo "    InstallerSha256: $(upper "$(hash "$msi")")"
    echo "    ProductCode: '$(product_code "$msi")'"
  done
  echo "ManifestType: installer"
  echo "ManifestVersion: $schema_version"
} >"$stage/$folder/$id.installer.yaml"
/usr/bin/python3 "$(dirname "$0")/make_zip.py" "$dir/$(describe files kind=winget)" "$stage"
