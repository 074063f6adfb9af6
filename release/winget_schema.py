"""The rules of winget's manifest schemas, of SCHEMA_VERSION (the singleton-free
multi-file kind: version, defaultLocale and installer), as far as this
release's manifests use them: the fields each kind allows and needs, the
patterns of identifiers, versions, locales, URLs and hashes, the lengths,
and the allowed values. check_manifests.py holds every manifest to them."""
import re

# The schemas' own version, which has nothing to do with the tool's:
# winget_manifests.sh writes it into each manifest.
SCHEMA_VERSION = "1.6.0"

IDENTIFIER = r'^[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}(\.[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}){1,7}$'
VERSION = r'^[^\\/:\*\?"<>\|\x01-\x1f]+$'
LOCALE = r'^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$'
URL = r'^([Hh][Tt][Tt][Pp][Ss]?)://.+$'
SHA256 = r'^[A-Fa-f0-9]{64}$'
MANIFEST_VERSION = r'^(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])(\.(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])){2}$'
NO_SPACE = r'^\S+$'

# A field's rule: (pattern or None, shortest, longest, allowed values or None).
FIELDS = {
    "PackageIdentifier":    (IDENTIFIER, 1, 128, None),
    "PackageVersion":       (VERSION, 1, 128, None),
    "DefaultLocale":        (LOCALE, 1, 20, None),
    "PackageLocale":        (LOCALE, 1, 20, None),
    "ManifestVersion":      (MANIFEST_VERSION, 1, 20, None),
    "Publisher":            (None, 2, 256, None),
    "PublisherUrl":         (URL, 1, 2048, None),
    "PackageName":          (None, 2, 256, None),
    "PackageUrl":           (URL, 1, 2048, None),
    "License":              (None, 3, 512, None),
    "LicenseUrl":           (URL, 1, 2048, None),
    "Copyright":            (None, 3, 512, None),
    "ShortDescription":     (None, 3, 256, None),
    "Moniker":              (NO_SPACE, 1, 40, None),
    "ReleaseNotesUrl":      (URL, 1, 2048, None),
    "InstallationNotes":    (None, 1, 10000, None),
    "Architecture":         (None, 1, 20, {"x86", "x64", "arm", "arm64", "neutral"}),
    "InstallerType":        (None, 1, 20, {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable"}),
    "NestedInstallerType":  (None, 1, 20, {"msix", "msi", "appx", "exe", "inno", "nullsoft", "wix", "burn", "portable"}),
    "RelativeFilePath":     (None, 1, 512, None),
    "PortableCommandAlias": (None, 1, 40, None),
    "Scope":                (None, 1, 20, {"user", "machine"}),
    "InstallerUrl":         (URL, 1, 2048, None),
    "InstallerSha256":      (SHA256, 64, 64, None),
    "ProductCode":          (None, 1, 255, None),
}

# What each kind of manifest needs, and what else it allows.
REQUIRED = {
    "version": {"PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"},
    "defaultLocale": {"PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName",
                      "License", "ShortDescription", "ManifestType", "ManifestVersion"},
    "installer": {"PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"},
}
OPTIONAL = {
    "version": set(),
    "defaultLocale": {"PublisherUrl", "PackageUrl", "LicenseUrl", "Copyright", "Moniker", "ReleaseNotesUrl",
                      "InstallationNotes"},
    "installer": set(),
}
INSTALLER_REQUIRED = {"Architecture", "InstallerType", "InstallerUrl", "InstallerSha256"}
INSTALLER_OPTIONAL = {"NestedInstallerType", "NestedInstallerFiles", "Scope", "ProductCode"}
NESTED_REQUIRED = {"RelativeFilePath"}
NESTED_OPTIONAL = {"PortableCommandAlias"}


def field_faults(key, value):
    """What is wrong with one field's value, by its rule."""
    if key not in FIELDS:
        return [f"{key} is no field that the schema knows"]
    pattern, shortest, longest, allowed = FIELDS[key]
    if not isinstance(value, str):
        return [f"{key} is no string: {value!r}"]
    faults = []
    if not shortest <= len(value) <= longest:
        faults.append(f"{key} is {len(value)} characters long, not {shortest} to {longest}")
    if pattern and not re.match(pattern, value):
        faults.append(f"{key} '{value}' does not match {pattern}")
    if allowed and value not in allowed:
        faults.append(f"{key} '{value}' is none of {sorted(allowed)}")
    return faults


def mapping_faults(where, mapping, required, optional):
    if not isinstance(mapping, dict):
        return [f"{where} is no mapping"]
    faults = [f"{where} lacks {key}" for key in sorted(required - mapping.keys())]
    faults += [f"{where} has {key}, which the schema does not allow there"
               for key in sorted(mapping.keys() - required - optional)]
    return faults


def manifest_faults(manifest):
    """Every fault of one manifest against the rules of its kind."""
    kind = manifest.get("ManifestType") if isinstance(manifest, dict) else None
    if kind not in REQUIRED:
        return [f"a manifest of the unknown type {kind!r}"]
    faults = mapping_faults(kind, manifest, REQUIRED[kind], OPTIONAL[kind])
    for key, value in manifest.items():
        if key == "ManifestType":
            continue
        if key == "Installers":
            if not isinstance(value, list) or not value:
                faults.append("Installers is no list of installers")
                continue
            for number, installer in enumerate(value):
                where = f"installer {number + 1}"
                faults += mapping_faults(where, installer, INSTALLER_REQUIRED, INSTALLER_OPTIONAL)
                for inner, inner_value in installer.items():
                    if inner == "NestedInstallerFiles":
                        for nested in inner_value:
                            faults += mapping_faults(f"{where}'s nested file", nested,
                                                     NESTED_REQUIRED, NESTED_OPTIONAL)
                            faults += [f"{where}: {fault}" for k, v in nested.items()
                                       for fault in field_faults(k, v)]
                    elif inner in FIELDS:
                        faults += [f"{where}: {fault}" for fault in field_faults(inner, inner_value)]
            continue
        faults += field_faults(key, value)
    return faults
