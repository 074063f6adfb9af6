#!/bin/sh
# Signs a release's SHA256SUMS and its source tarball, when the publisher
# gives a key: with TOOL_SIGN_GPG_KEY (the fingerprint of an OpenPGP key in
# the caller's GNUPGHOME), a detached, armoured FILE.asc beside each
# (SHA256SUMS.asc, and NAME-VERSION.tar.gz.asc, where a distribution's
# watch file looks for it), checked once made. Without it, no .asc is left
# there, and it says that the release is unsigned. The key never enters the repository: it reaches the
# release from the environment; a key other than the one that
# cmake/publisher.cmake names, where it names one, is refused. The Windows
# programs and packages are Authenticode-signed by the recipe itself
# (build_release.sh runs authenticode.sh, with TOOL_SIGN_CERT and
# TOOL_SIGN_KEY); this says whether they were, from the files: each
# program in a Windows zip or MSI and each MSI that DESCRIPTION names
# carries a signature that verifies against TOOL_SIGN_CERT's chain (and the
# system's certificate authorities), or none carries one. A file without
# one while TOOL_SIGN_CERT is set, or with one while it is not, or one that
# does not verify, fails.
#
# usage: release/sign.sh RELEASE_DIR DESCRIPTION
set -eu
[ $# -eq 2 ] || { echo "usage: release/sign.sh RELEASE_DIR DESCRIPTION" >&2; exit 2; }
description=$2
[ -f "$1/SHA256SUMS" ] || { echo "sign.sh: no SHA256SUMS in $1" >&2; exit 1; }
dir=$(cd "$1" && pwd)
# The signatures are readable by all, whatever the caller's umask.
umask 022
describe() { sh "$(dirname "$0")/../packaging/description.sh" "$description" "$@"; }
# The files that an OpenPGP signature goes beside.
signed_files="SHA256SUMS $(describe files kind=source || true)"
for file in $signed_files; do rm -f "$dir/$file.asc"; done
# The key that the publisher names (cmake/publisher.cmake), if it names one.
named=$(sh "$(dirname "$0")/publisher.sh" TOOL_OPENPGP_FINGERPRINT)
if [ -n "${TOOL_SIGN_GPG_KEY-}" ] && [ -n "$named" ] && [ "$TOOL_SIGN_GPG_KEY" != "$named" ]; then
  echo "sign.sh: TOOL_SIGN_GPG_KEY is not the key that cmake/publisher.cmake names ($named)" >&2
  exit 1
fi
if [ -z "${TOOL_SIGN_GPG_KEY-}" ]; then
  echo "sign.sh: the release is unsigned: no SHA256SUMS.asc (set TOOL_SIGN_GPG_KEY to sign it)"
else
  for file in $signed_files; do
    gpg --batch --yes --local-user "$TOOL_SIGN_GPG_KEY" --armor --detach-sign \
      --output "$dir/$file.asc" "$dir/$file"
    gpg --batch --verify "$dir/$file.asc" "$dir/$file" 2>/dev/null || {
      rm -f "$dir/$file.asc"
      echo "sign.sh: the signature of $file made with $TOOL_SIGN_GPG_KEY does not verify" >&2
      exit 1
    }
    echo "sign.sh: $file is signed with $TOOL_SIGN_GPG_KEY: $file.asc"
  done
fi

# The Windows programs and packages, each checked on the file.
program=$(describe release program).exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -z "${TOOL_SIGN_CERT-}" ] || cat "$TOOL_SIGN_CERT" /etc/ssl/certs/ca-certificates.crt >"$work/authorities" 2>/dev/null ||
  cat "$TOOL_SIGN_CERT" >"$work/authorities"
signed=0 unsigned=0
# authenticode_of FILE WHAT: counts FILE as signed or not; a signature that
# does not verify, or one where none is wanted, fails.
authenticode_of() {
  rm -f "$work/signature"
  if ! osslsigncode extract-signature -in "$1" -out "$work/signature" >/dev/null 2>&1; then
    unsigned=$((unsigned + 1))
    [ -z "${TOOL_SIGN_CERT-}" ] || { echo "sign.sh: TOOL_SIGN_CERT is set, and $2 is not Authenticode-signed" >&2; exit 1; }
    return 0
  fi
  signed=$((signed + 1))
  [ -n "${TOOL_SIGN_CERT-}" ] ||
    { echo "sign.sh: $2 carries an Authenticode signature, and no TOOL_SIGN_CERT to verify it by" >&2; exit 1; }
  osslsigncode verify -CAfile "$work/authorities" -in "$1" >"$work/verify" 2>&1 ||
    { cat "$work/verify" >&2; echo "sign.sh: the Authenticode signature of $2 does not verify" >&2; exit 1; }
}
for zip in $(describe files platform=windows kind=zip || true); do
  unzip -p "$dir/$zip" "*/$program" >"$work/program.exe" || { echo "sign.sh: no $program in $zip" >&2; exit 1; }
  authenticode_of "$work/program.exe" "the program in $zip"
done
for msi in $(describe files kind=msi || true); do
  authenticode_of "$dir/$msi" "$msi"
  rm -rf "$work/msi" && mkdir "$work/msi" && (cd "$work/msi" && msiextract "$dir/$msi" >/dev/null) ||
    { echo "sign.sh: $msi cannot be unpacked" >&2; exit 1; }
  inside=$(find "$work/msi" -name "$program")
  [ -f "$inside" ] || { echo "sign.sh: no $program in $msi" >&2; exit 1; }
  authenticode_of "$inside" "the program in $msi"
done
if [ "$signed" -gt 0 ]; then
  echo "sign.sh: the $signed Windows programs and packages are Authenticode-signed, each signature verified against $TOOL_SIGN_CERT"
elif [ "$unsigned" -gt 0 ]; then
  echo "sign.sh: the $unsigned Windows programs and packages are not Authenticode-signed (set TOOL_SIGN_CERT and TOOL_SIGN_KEY)"
else
  echo "sign.sh: the release has no Windows program or package"
fi
