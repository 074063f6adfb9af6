# shellcheck shell=sh disable=SC2034,SC2154 # sets what its callers read, reads what they set
# What the release's manifests are made of, for scoop_manifest.sh and
# winget_manifests.sh, which source this with dir (the release's folder)
# and description (the release's, packaging/description.sh) set: what the
# release says of itself, each file's hash in SHA256SUMS, and the zips and
# Windows Installer packages, which SHA256SUMS must list.
describe() { sh "$(dirname "$0")/../packaging/description.sh" "$description" "$@"; }
setting() { describe release "$1"; }
name=$(setting name) version=$(setting version) url=$(setting url)
program=$(setting program) description_text=$(setting description)
publisher=$(setting publisher) homepage=$(setting homepage)
license=$(setting license) copyright=$(setting copyright)
hash() { awk -v file="$1" '$2 == file { print $1 }' "$dir/SHA256SUMS"; }
# windows_files KIND: the Windows files of that kind.
windows_files() { describe files platform=windows kind="$1"; }
windows_files zip >/dev/null && windows_files msi >/dev/null ||
  { echo "$(basename "$0"): the release's description names no zip or no MSI" >&2; exit 1; }
for file in $(windows_files zip) $(windows_files msi); do
  [ -n "$(hash "$file")" ] || { echo "$(basename "$0"): SHA256SUMS lacks $file" >&2; exit 1; }
done
# The name of a file of this version as a template of Scoop's autoupdate,
# with $version where the version stands.
any_version() { printf '%s$version%s' "${1%%"$version"*}" "${1#*"$version"}"; }

how="The URLs are TOOL_RELEASE_URL/VERSION/FILE: whoever publishes the release sets TOOL_RELEASE_URL in cmake/publisher.cmake and commits it."
