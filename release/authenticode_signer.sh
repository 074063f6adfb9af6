#!/bin/sh
# Prints who made an Authenticode signature, as taken out of a file by
# osslsigncode extract-signature (take_signatures.sh): the subject of the
# signer's certificate, a tab, and that certificate's SHA-256 as openssl
# x509 -fingerprint -sha256 gives it. The signer's certificate is the one,
# among those that the signature carries, whose serial its signer
# information names. A program's signature as osslsigncode before 2.9
# takes it out keeps the 8 bytes of its WIN_CERTIFICATE header before the
# PKCS#7 data; both forms are read. A signature that names no certificate
# that it carries is an error.
#
# usage: release/authenticode_signer.sh SIGNATURE
set -eu
[ $# -eq 1 ] || { echo "usage: release/authenticode_signer.sh SIGNATURE" >&2; exit 2; }
signature=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if openssl pkcs7 -inform DER -in "$signature" -noout 2>/dev/null; then
  cp "$signature" "$work/signature.der"
else
  tail -c +9 "$signature" >"$work/signature.der"
fi
# number TEXT: TEXT (0xHEX or decimal) as a decimal number, or nothing.
number() { /usr/bin/python3 -c 'import sys; print(int(sys.argv[1], 0))' "$1" 2>/dev/null || true; }
# openssl gives a serial in hexadecimal after 0x, or in decimal where it is
# small; both, and the certificates', are compared as numbers.
serial=$(number "$(openssl pkcs7 -inform DER -in "$work/signature.der" -print 2>/dev/null |
  awk '/signer_info:/ { on = 1 } on && $1 == "serial:" { print $2; exit }')")
openssl pkcs7 -inform DER -in "$work/signature.der" -print_certs 2>/dev/null |
  awk -v dir="$work" '/BEGIN CERTIFICATE/ { n++ } n { print > (dir "/" n ".pem") }'
for pem in "$work"/*.pem; do
  [ -f "$pem" ] && [ -n "$serial" ] || continue
  [ "$(number "0x$(openssl x509 -in "$pem" -noout -serial | sed 's/^serial=//')")" = "$serial" ] || continue
  certificate=$(openssl x509 -in "$pem" -noout -subject -fingerprint -sha256)
  printf '%s\t%s\n' "$(printf '%s\n' "$certificate" | sed -n 's/^subject=//p')" \
    "$(printf '%s\n' "$certificate" | sed -n 's/^.*Fingerprint=//p')"
  exit 0
done
echo "authenticode_signer.sh: $signature carries no certificate of its signer" >&2
exit 1
