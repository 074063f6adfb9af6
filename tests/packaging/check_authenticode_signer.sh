#!/bin/sh
# release/authenticode_signer.sh on PKCS#7 signatures made here with
# throwaway certificates, whose serials openssl prints in either of its
# forms: a long one (hexadecimal), a short one (decimal) and one whose
# first byte is zero; each plain and behind an 8-byte WIN_CERTIFICATE
# header, as osslsigncode before 2.9 takes a program's signature out. It
# must name the signer's subject and certificate SHA-256, and fail on a
# signature that carries no certificate of its signer.
#
# usage: check_authenticode_signer.sh
set -u
. "$(dirname "$0")/../lib.sh"
signer=$(cd "$(dirname "$0")/../../release" && pwd)/authenticode_signer.sh
make_work
cd "$work" || exit 2
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 30 -subj "/CN=Test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" >/dev/null 2>&1 &&
  openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr -subj "/CN=Test Publisher" >/dev/null 2>&1 ||
  fail "no throwaway certificates could be made"
echo "the signed bytes" >content
for serial in 0x6082601B8FDD414F9B27B8FC01C9F715E00DC881 0x1234 0x00C3ABCDEF123456789012; do
  openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -set_serial "$serial" -out signer.pem -days 30 \
    >/dev/null 2>&1 || fail "no certificate of serial $serial"
  want="CN = Test Publisher	$(openssl x509 -in signer.pem -noout -fingerprint -sha256 | sed 's/^.*Fingerprint=//')"
  openssl smime -sign -binary -nodetach -outform DER -in content -signer signer.pem -inkey signer.key \
    -certfile ca.pem -out plain.sig || fail "no signature with serial $serial"
  { printf '\340\010\000\000\000\002\002\000' && cat plain.sig; } >headed.sig
  for form in plain headed; do
    got=$(sh "$signer" "$form.sig" 2>&1) || fail "serial $serial, $form: it failed: $got"
    [ "$got" = "$want" ] || fail "serial $serial, $form: it names '$got', not '$want'"
  done
  echo "ok: serial $serial, plain and behind a WIN_CERTIFICATE header: the signer is named"
done
openssl smime -sign -binary -nodetach -nocerts -outform DER -in content -signer signer.pem -inkey signer.key \
  -out bare.sig || fail "no signature without certificates"
out=$(sh "$signer" bare.sig 2>&1) && fail "a signature that carries no certificate names '$out'"
case $out in *"carries no certificate of its signer"*) ;; *) fail "a signature without its certificate: '$out'" ;; esac
echo "ok: a signature that carries no certificate of its signer fails"
