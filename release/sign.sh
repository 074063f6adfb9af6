#!/bin/sh
# Signs a release's SHA256SUMS, when the publisher gives a key: with
# TOOL_SIGN_GPG_KEY (the fingerprint of an OpenPGP key in the caller's
# GNUPGHOME), a detached, armoured SHA256SUMS.asc beside it, checked once
# made. Without it, no SHA256SUMS.asc is left there, and it says that the
# release is unsigned. The key never enters the repository: it reaches the
# release from the environment; a key other than the one that
# cmake/publisher.cmake names, where it names one, is refused. The Windows
# programs and packages are Authenticode-signed by the recipe itself
# (build_release.sh runs authenticode.sh, with TOOL_SIGN_CERT and
# TOOL_SIGN_KEY); this says whether they were.
#
# usage: release/sign.sh RELEASE_DIR
set -eu
dir=$1
[ -f "$dir/SHA256SUMS" ] || { echo "sign.sh: no SHA256SUMS in $dir" >&2; exit 1; }
rm -f "$dir/SHA256SUMS.asc"
# The key that the publisher names (cmake/publisher.cmake), if it names one.
named=$(sed -n 's/^set(TOOL_OPENPGP_FINGERPRINT "\([0-9A-Fa-f]*\)")$/\1/p' \
  "$(dirname "$0")/../cmake/publisher.cmake")
if [ -n "${TOOL_SIGN_GPG_KEY-}" ] && [ -n "$named" ] && [ "$TOOL_SIGN_GPG_KEY" != "$named" ]; then
  echo "sign.sh: TOOL_SIGN_GPG_KEY is not the key that cmake/publisher.cmake names ($named)" >&2
  exit 1
fi
if [ -z "${TOOL_SIGN_GPG_KEY-}" ]; then
  echo "sign.sh: the release is unsigned: no SHA256SUMS.asc (set TOOL_SIGN_GPG_KEY to sign it)"
else
  gpg --batch --yes --local-user "$TOOL_SIGN_GPG_KEY" --armor --detach-sign \
    --output "$dir/SHA256SUMS.asc" "$dir/SHA256SUMS"
  gpg --batch --verify "$dir/SHA256SUMS.asc" "$dir/SHA256SUMS" 2>/dev/null || {
    rm -f "$dir/SHA256SUMS.asc"
    echo "sign.sh: the signature made with $TOOL_SIGN_GPG_KEY does not verify" >&2
    exit 1
  }
  echo "sign.sh: SHA256SUMS is signed with $TOOL_SIGN_GPG_KEY: SHA256SUMS.asc"
fi
if [ -n "${TOOL_SIGN_CERT-}" ] && [ -n "${TOOL_SIGN_KEY-}" ]; then
  echo "sign.sh: the Windows programs and packages are Authenticode-signed with $TOOL_SIGN_CERT"
else
  echo "sign.sh: the Windows programs and packages are not Authenticode-signed (set TOOL_SIGN_CERT and TOOL_SIGN_KEY)"
fi
