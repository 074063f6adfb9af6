#!/bin/sh
# Authenticode-signs a Windows program or package in place, as the recipe
# does each program before it goes into its zip and Windows Installer
# package, and each package: with the publisher's certificate chain and
# key (TOOL_SIGN_CERT, TOOL_SIGN_KEY: PEM files, from the environment only;
# a timestamp from TOOL_SIGN_TIMESTAMP_URL when set), or, for a rebuild,
# with the signature that take_signatures.sh took out of the published
# file (TOOL_SIGNATURES/SIGNATURE), put back on the same bytes. Without
# either, or for a rebuild of a file that had no signature, the file stays
# as it is. A new signature carries the program's name and description and
# its home page, which Windows shows where it asks to run or install it.
#
# usage: release/authenticode.sh FILE SIGNATURE DESCRIPTION URL
#   SIGNATURE    the name its signature goes by in TOOL_SIGNATURES
#   DESCRIPTION  the signature's text, URL its link
set -eu
[ $# -eq 4 ] || { echo "usage: release/authenticode.sh FILE SIGNATURE DESCRIPTION URL" >&2; exit 2; }
file=$1 signature=$2 description=$3 url=$4
rm -f "$file.signed"
if [ -n "${TOOL_SIGNATURES-}" ]; then
  [ -f "$TOOL_SIGNATURES/$signature" ] || exit 0
  # It writes the file, then fails where it cannot check the certificate
  # chain without the publisher's CA: the file's bytes, which the rebuild
  # compares, tell whether the signature is the published one.
  osslsigncode attach-signature -sigin "$TOOL_SIGNATURES/$signature" -in "$file" -out "$file.signed" \
    >/dev/null 2>&1 || true
  [ -f "$file.signed" ] || { echo "authenticode.sh: the signature $signature cannot be put on $file" >&2; exit 1; }
elif [ -n "${TOOL_SIGN_CERT-}" ] && [ -n "${TOOL_SIGN_KEY-}" ]; then
  osslsigncode sign -certs "$TOOL_SIGN_CERT" -key "$TOOL_SIGN_KEY" -h sha256 -n "$description" -i "$url" \
    ${TOOL_SIGN_TIMESTAMP_URL:+-ts "$TOOL_SIGN_TIMESTAMP_URL"} -in "$file" -out "$file.signed" >/dev/null
else
  exit 0
fi
mv "$file.signed" "$file"
