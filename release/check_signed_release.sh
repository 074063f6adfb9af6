#!/bin/sh
# A release signed with throwaway keys made here (an OpenPGP key in a
# GNUPGHOME of its own, a CA and a code-signing certificate of its own),
# from the release's trees into a folder of its own: SHA256SUMS.asc
# verifies with the key, each Windows Installer package, each program in
# a zip and each program in a package verifies against the CA; and
# sign.sh says so, and fails on a copy whose MSI lost its signature or was
# signed by a stranger, or where no certificate is given to verify by; and
# tools/rebuild-release, without any key, rebuilds it bit for bit, taking
# the Authenticode signatures from the files beside its SHA256SUMS and
# naming their signer. From a copy of the sources whose publisher names
# the throwaway key and pins another certificate, it takes the key's
# signature, and refuses the release without its .asc, changed after
# signing, signed by a stranger's key, or signed by that other
# certificate.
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
# Under a publisher's umask that lets no one else read: the files that the
# release serves are readable by all still.
(umask 077 && TOOL_SIGN_CERT=$keys/chain.pem TOOL_SIGN_KEY=$keys/signer.key \
  sh release/build_release.sh "$trees" "$out") >"$work/log" 2>&1 || { tail -n 40 "$work/log"; fail "the signed release"; }
(umask 077 && TOOL_SIGN_CERT=$keys/chain.pem TOOL_SIGN_GPG_KEY=$key sh release/sign.sh "$out" "$trees/release.description") \
  >"$work/log" 2>&1 || { cat "$work/log"; fail "sign.sh"; }
modes=$(cd "$out" && for file in *; do
  [ "$(stat -c %a "$file")" = 644 ] || echo "$file:$(stat -c %a "$file")"
done)
[ -z "$modes" ] || fail "signed under umask 077, release files not of mode 644: $modes"
# The signing leaves nothing of its own in the trees.
left=$(find "$trees" -name '*.signed' | head -n 5)
[ -z "$left" ] || fail "the signing left in the trees: $left"
gpg --batch --verify "$out/SHA256SUMS.asc" "$out/SHA256SUMS" 2>/dev/null || fail "SHA256SUMS.asc does not verify"
# verified FILE WHAT: FILE's signature verifies, and carries the program's
# name, description and home page.
verified() {
  osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >"$work/verify" 2>&1 || { cat "$work/verify"; fail "$2 does not verify"; }
  grep -qF "Text description: $(describe release program): $(describe release description)" "$work/verify" &&
    grep -qF "URL description: $(describe release homepage)" "$work/verify" ||
    { cat "$work/verify"; fail "$2's signature does not carry the program's description and home page"; }
}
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
source=$(describe files kind=source) || fail "the release's description names no source tarball"
gpg --batch --verify "$out/$source.asc" "$out/$source" 2>/dev/null || fail "$source.asc does not verify"
echo "ok: SHA256SUMS.asc, $source.asc and the $count Windows files verify"
# docs/releasing.md's checks of a download, as they stand there, in a copy
# of the release with the publisher's key beside it, by a user whose
# keyring is empty.
for example in verify-download verify-download-gpgv; do
  rm -rf "$work/download" && cp -r "$out" "$work/download" && mkdir -m 700 "$work/download/gnupg" || exit 2
  gpg --batch --armor --export "$key" >"$work/download/publisher.asc" || fail "the key cannot be exported"
  sh tests/docs/example.sh docs/releasing.md "$example" >"$work/example.sh" || fail "no $example in docs/releasing.md"
  (cd "$work/download" && GNUPGHOME=$work/download/gnupg sh -e "$work/example.sh") >"$work/example.log" 2>&1 ||
    { cat "$work/example.log"; fail "docs/releasing.md's $example fails on the signed release"; }
  [ "$example" != verify-download ] || grep -q "$key" "$work/example.log" ||
    { cat "$work/example.log"; fail "$example prints no fingerprint to compare"; }
  gpgconf --homedir "$work/download/gnupg" --kill gpg-agent 2>/dev/null
  echo "ok: docs/releasing.md's $example checks the signed release"
done
grep -q "Authenticode-signed, each signature verified" "$work/log" ||
  { cat "$work/log"; fail "sign.sh does not say that the Windows files are signed"; }

# What sign.sh says of Authenticode, it reads off the files: on a copy of
# the signed release with one fault each, it fails, naming the file.
msi=$(printf '%s\n' "$msis" | head -n 1)
# A stranger's certificate, of a CA of its own.
(
  cd "$keys" &&
    openssl req -x509 -newkey rsa:2048 -nodes -keyout stranger.key -out stranger.pem -days 30 \
      -subj "/CN=Test Publisher" -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning"
) >/dev/null 2>&1 || fail "no stranger's certificate could be made"
# claim WHY WANTED [ENV...] -- the lines of standard input, run in a copy of
# the release, plant the fault; sign.sh must fail and say WANTED.
claim() {
  why=$1 wanted=$2
  shift 2
  rm -rf "$work/claims" && cp -r "$out" "$work/claims" || exit 2
  (cd "$work/claims" && sh -eu) || fail "$why: the fault cannot be planted"
  ! env "$@" sh release/sign.sh "$work/claims" "$trees/release.description" >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "sign.sh passes $why"; }
  grep -qF "$wanted" "$work/log" || { cat "$work/log"; fail "$why: sign.sh does not say '$wanted'"; }
  echo "ok: sign.sh fails on $why"
}
claim "an MSI whose signature is gone" "$msi is not Authenticode-signed" TOOL_SIGN_CERT="$keys/chain.pem" <<PLANT
osslsigncode remove-signature -in $msi -out unsigned >/dev/null && mv unsigned $msi
PLANT
claim "an MSI signed by a stranger" "signature of $msi does not verify" TOOL_SIGN_CERT="$keys/chain.pem" <<PLANT
osslsigncode remove-signature -in $msi -out unsigned >/dev/null && rm $msi
osslsigncode sign -certs $keys/stranger.pem -key $keys/stranger.key -h sha256 -in unsigned -out $msi >/dev/null
PLANT
claim "signed files without the certificate to verify them by" "and no TOOL_SIGN_CERT" -u TOOL_SIGN_CERT <<PLANT
:
PLANT

# The rebuild, without any key, bit for bit; this commit names no
# publisher's key, so it takes the release as unsigned, and says so, and
# it names the Authenticode signer of each file.
certificate=$(openssl x509 -in "$keys/signer.pem" -noout -fingerprint -sha256 | sed 's/^.*Fingerprint=//')
env -u TOOL_SIGN_CERT -u TOOL_SIGN_KEY -u TOOL_SIGN_GPG_KEY -u TOOL_SIGNATURES tools/rebuild-release "$out/SHA256SUMS" \
  >"$work/log" 2>&1 || { grep -v "^CPack" "$work/log" | tail -n 40; fail "the signed release is not rebuilt bit for bit without keys"; }
grep -q "taken as unsigned" "$work/log" || { cat "$work/log"; fail "without a key, rebuild-release does not say unsigned"; }
grep -qF "$msi is Authenticode-signed by CN = Test Publisher (certificate SHA-256 $certificate)" "$work/log" ||
  { cat "$work/log"; fail "the rebuild does not name the Authenticode signer"; }
echo "ok: rebuilt bit for bit without keys, the signatures taken from the published files, the signers named"

# What a commit that names the publisher's key and certificate makes of
# the release, in a copy of the sources whose cmake/publisher.cmake names
# the throwaway ones. Each case ends before anything is built: at the
# signature, at the signers, or at another commit.
tree=$work/tree
mkdir "$tree" || exit 2
source_archive "$(pwd)" | (cd "$tree" && tar -xf -) || fail "the sources cannot be copied"
# publish FINGERPRINT CERTIFICATE: the copy's publisher settings.
publish() {
  sed -i -e "s/^set(TOOL_OPENPGP_FINGERPRINT \"[^\"]*\")\$/set(TOOL_OPENPGP_FINGERPRINT \"$1\")/" \
    -e "s/^set(TOOL_AUTHENTICODE_CERT_SHA256 \"[^\"]*\")\$/set(TOOL_AUTHENTICODE_CERT_SHA256 \"$2\")/" \
    "$tree/cmake/publisher.cmake"
  [ "$(cd "$tree" && sh release/publisher.sh TOOL_OPENPGP_FINGERPRINT)" = "$1" ] || fail "the copy's publisher is not set"
}
# ends WHY STATUS WANTED SHA256SUMS: the copy's rebuild exits with STATUS,
# saying WANTED.
ends() {
  env -u TOOL_SIGN_CERT -u TOOL_SIGN_KEY -u TOOL_SIGN_GPG_KEY -u TOOL_SIGNATURES "$tree/tools/rebuild-release" "$4" \
    >"$work/log" 2>&1
  status=$?
  [ "$status" -eq "$2" ] || { tail -n 20 "$work/log"; fail "$1: rebuild-release exits with $status, not $2"; }
  grep -qF "$3" "$work/log" || { cat "$work/log"; fail "$1: rebuild-release does not say '$3'"; }
  echo "ok: rebuild-release $1"
}
# variant NAME: $work/NAME, a copy of the release to change.
variant() { rm -rf "${work:?}/$1" && cp -r "$out" "$work/$1" || exit 2; }
publish "$key" "$certificate"
variant other && sed -i 's/^commit: .*/commit: 0123456789abcdef0123456789abcdef01234567/' "$work/other/BUILDINFO"
ends "refuses a BUILDINFO that the signed SHA256SUMS does not list" 1 "is not the BUILDINFO that" \
  "$work/other/SHA256SUMS"
# The publisher's release of another commit, signed with its BUILDINFO.
(cd "$work/other" && awk '{ print $2 }' SHA256SUMS | xargs sha256sum -- >sums && mv sums SHA256SUMS) &&
  gpg --batch --yes --local-user "$key" --armor --detach-sign --output "$work/other/SHA256SUMS.asc" \
    "$work/other/SHA256SUMS" 2>/dev/null || fail "the other commit's release cannot be signed"
ends "takes the publisher's signature and stops at another commit" 2 "signed by the publisher's key $key" \
  "$work/other/SHA256SUMS"
variant stripped && rm "$work/stripped/SHA256SUMS.asc"
ends "refuses a release without SHA256SUMS.asc, when the commit names the key" 1 "and there is no" \
  "$work/stripped/SHA256SUMS"
variant changed && echo "$(printf '%064d' 0)  extra" >>"$work/changed/SHA256SUMS"
ends "refuses a SHA256SUMS changed after it was signed" 1 "no good signature" "$work/changed/SHA256SUMS"
variant stranger
gpg --batch --passphrase '' --quick-gen-key 'A Stranger <stranger@example.org>' ed25519 sign never >/dev/null 2>&1 ||
  fail "no stranger's key could be made"
gpg --batch --yes --local-user stranger@example.org --armor --detach-sign \
  --output "$work/stranger/SHA256SUMS.asc" "$work/stranger/SHA256SUMS" 2>/dev/null || fail "the stranger cannot sign"
ends "refuses SHA256SUMS signed by a stranger's key" 1 "it is signed by" "$work/stranger/SHA256SUMS"
publish "$key" "$(printf '%064d' 0 | sed 's/../&:/g; s/:$//')"
ends "refuses Authenticode signatures by another certificate than the pinned one" 1 \
  "not the publisher's certificate" "$out/SHA256SUMS"
rm -rf "$out"
