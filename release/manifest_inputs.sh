# What the release's manifests are made of, for scoop_manifest.sh and
# winget_manifests.sh, which source this with dir (the release's folder)
# and settings (the release.settings of the tree that lists them) set: the
# settings, each file's hash in SHA256SUMS, and the zips and Windows
# Installer packages of both widths, which SHA256SUMS must list.
setting() { sed -n "s/^$1=//p" "$settings"; }
name=$(setting name) version=$(setting version) url=$(setting url)
program=$(setting program) description=$(setting description)
publisher=$(setting publisher) homepage=$(setting homepage)
license=$(setting license) copyright=$(setting copyright)
hash() { awk -v file="$1" '$2 == file { print $1 }' "$dir/SHA256SUMS"; }
for arch in x64 x86; do
  zip=$name-$version-windows-$arch.zip msi=$name-$version-windows-$arch.msi
  [ -n "$(hash "$zip")" ] && [ -n "$(hash "$msi")" ] ||
    { echo "$(basename "$0"): SHA256SUMS lacks $zip or $msi" >&2; exit 1; }
done

how="The URLs are TOOL_RELEASE_URL/VERSION/FILE: whoever publishes the release sets TOOL_RELEASE_URL in cmake/publisher.cmake and commits it."
