#!/bin/sh
# A release signed with throwaway keys made here (an OpenPGP key in a
# GNUPGHOME of its own, a CA and a code-signing certificate of its own),
# from the release's trees into a folder of its own: SHA256SUMS.asc
# verifies with the key, each Windows Installer package, each program in
# a zip and each program in a package verifies against the CA; and
# tools/rebuild-release, without any key, rebuilds it bit for bit, taking
# the Authenticode signatures from the files beside its SHA256SUMS.
#
# usage: release/check_signed_release.sh TREES   (in the work tree; TREES:
#   the release's build trees, build/release)
set -u
. "$(dirname "$0")/../tests/lib.sh"
trees=$1
make_work
make_shared
throwaway_gpg_key
key=$gpg_key
keys=$work/keys
mkdir -m 700 "$keys" || exit 2
(
  cd "$keys" &&
    openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 30 -subj "/CN=Test CA" \
      -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" &&
    openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr -subj "/CN=Test Publisher" &&
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
      >signer.ext &&
    openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out signer.pem -days 30 \
      -extfile signer.ext &&
    cat signer.pem ca.pem >chain.pem
) >/dev/null 2>&1 || fail "no throwaway certificate could be made"

out=$(pwd)/build/signed-release
echo "making a release signed with throwaway keys in $out"
TOOL_SIGN_CERT=$keys/chain.pem TOOL_SIGN_KEY=$keys/signer.key \
  sh release/build_release.sh "$trees" "$out" >"$work/log" 2>&1 || { tail -n 40 "$work/log"; fail "the signed release"; }
TOOL_SIGN_GPG_KEY=$key sh release/sign.sh "$out" >"$work/log" 2>&1 || { cat "$work/log"; fail "sign.sh"; }
gpg --batch --verify "$out/SHA256SUMS.asc" "$out/SHA256SUMS" 2>/dev/null || fail "SHA256SUMS.asc does not verify"
verified() { osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >"$work/verify" 2>&1 || { cat "$work/verify"; fail "$2 does not verify"; }; }
# Each zip and each MSI that the release's description names.
describe() { sh packaging/description.sh "$trees/release.description" "$@"; }
program=$(describe release program).exe || fail "the release's description names no program"
zips=$(describe files platform=windows kind=zip) msis=$(describe files kind=msi) ||
  fail "the release's description names no Windows zip or MSI"
count=0
for file in $zips; do
  unzip -p "$out/$file" "*/$program" >"$work/program.exe" || fail "no program in $file"
  verified "$work/program.exe" "the program in $file"
  count=$((count + 1))
done
for file in $msis; do
  verified "$out/$file" "$file"
  rm -rf "$work/msi" && mkdir "$work/msi" && (cd "$work/msi" && msiextract "$out/$file" >/dev/null) ||
    fail "$file cannot be unpacked"
  verified "$(find "$work/msi" -name "$program")" "the program in $file"
  count=$((count + 1))
done
echo "ok: SHA256SUMS.asc and the $count Windows files verify"
env -u TOOL_SIGN_CERT -u TOOL_SIGN_KEY -u TOOL_SIGN_GPG_KEY tools/rebuild-release "$out/SHA256SUMS" \
  >"$work/log" 2>&1 || { grep -v "^CPack" "$work/log" | tail -n 40; fail "the signed release is not rebuilt bit for bit without keys"; }
echo "ok: rebuilt bit for bit without keys, the signatures taken from the published files"
rm -rf "$out"
