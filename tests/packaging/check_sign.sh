#!/bin/sh
# release/sign.sh with a throwaway OpenPGP key made here, in a GNUPGHOME of
# the test's own: the signature of a release's SHA256SUMS verifies with
# that key, a SHA256SUMS changed by one byte fails it, and without a key
# no SHA256SUMS.asc is left and the release says it is unsigned.
#
# usage: check_sign.sh
set -u
. "$(dirname "$0")/../lib.sh"
sign=$(cd "$(dirname "$0")/../../release" && pwd)/sign.sh
make_work
make_shared
throwaway_gpg_key
key=$gpg_key
mkdir "$work/release"
printf '%064d  one.tar.gz\n%064d  two.deb\n' 1 2 >"$work/release/SHA256SUMS"
echo "the sources" >"$work/release/one.tar.gz"
# A description of the source tarball and of no Windows file, whose
# Authenticode is checked where the release's real files are
# (release/check_signed_release.sh).
printf 'release\tprogram\tTool\nfile\ttwo.deb\tdeb\tlinux\tamd64\t-\tlinux\tDebian\n' >"$work/description"
printf 'file\tone.tar.gz\tsource\tany\t-\t-\t-\tthe sources\n' >>"$work/description"

out=$(TOOL_SIGN_GPG_KEY=$key sh "$sign" "$work/release" "$work/description" 2>&1) || fail "signing failed: $out"
case $out in *"signed with $key"*) ;; *) fail "it does not say that it signed: $out" ;; esac
gpg --batch --verify "$work/release/SHA256SUMS.asc" "$work/release/SHA256SUMS" 2>/dev/null ||
  fail "the signature does not verify"
head -c 1 "$work/release/SHA256SUMS.asc" | grep -q -- - || fail "the signature is not armoured"
echo "ok: SHA256SUMS.asc verifies with the publisher's key"
gpg --batch --verify "$work/release/one.tar.gz.asc" "$work/release/one.tar.gz" 2>/dev/null ||
  fail "the source tarball's signature does not verify"
case $out in *"one.tar.gz is signed with $key"*) ;; *) fail "it does not say that it signed the sources: $out" ;; esac
echo "ok: the source tarball has a detached signature of its own, one.tar.gz.asc"
cp "$work/release/SHA256SUMS" "$work/SHA256SUMS.changed"
printf '3' | dd of="$work/SHA256SUMS.changed" bs=1 seek=63 conv=notrunc 2>/dev/null
! gpg --batch --verify "$work/release/SHA256SUMS.asc" "$work/SHA256SUMS.changed" 2>/dev/null ||
  fail "a changed SHA256SUMS verifies"
echo "ok: a SHA256SUMS changed by one byte fails the signature"

out=$(env -u TOOL_SIGN_GPG_KEY sh "$sign" "$work/release" "$work/description" 2>&1) || fail "without a key it failed: $out"
[ ! -e "$work/release/SHA256SUMS.asc" ] && [ ! -e "$work/release/one.tar.gz.asc" ] ||
  fail "without a key, a signature is left"
case $out in *"the release is unsigned"*) ;; *) fail "without a key it does not say unsigned: $out" ;; esac
echo "ok: without a key, no signature and the release says it is unsigned"

# A signature that does not verify (a gpg that signs an empty file in
# place of the one named last) is not left beside the file: sign.sh checks
# what it made, and fails.
mkdir "$work/bin" && : >"$work/empty" || exit 2
cat >"$work/bin/gpg" <<'WRAPPER'
#!/bin/sh
case " $* " in *" --detach-sign "*) ;; *) exec "$REAL_GPG" "$@" ;; esac
count=$# i=0
for arg; do
  i=$((i + 1))
  [ "$i" -gt 1 ] || set --
  if [ "$i" -eq "$count" ]; then set -- "$@" "$EMPTY"; else set -- "$@" "$arg"; fi
done
exec "$REAL_GPG" "$@"
WRAPPER
chmod 755 "$work/bin/gpg"
real_gpg=$(command -v gpg) || exit 2
out=$(PATH=$work/bin:$PATH REAL_GPG=$real_gpg EMPTY=$work/empty TOOL_SIGN_GPG_KEY=$key \
  sh "$sign" "$work/release" "$work/description" 2>&1) && fail "a signature that does not verify passed: $out"
case $out in *"does not verify"*) ;; *) fail "it does not say the signature does not verify: $out" ;; esac
[ ! -e "$work/release/SHA256SUMS.asc" ] || fail "the signature that does not verify is left"
echo "ok: a signature that does not verify fails the signing, and is not left"

# Where the publisher's settings name another key's fingerprint, sign.sh
# refuses to sign with this one: a copy of sign.sh and what it reads, in a
# tree whose cmake/publisher.cmake names a stranger's.
tree=$work/tree
mkdir -p "$tree/release" "$tree/packaging" "$tree/cmake" || exit 2
for file in release/sign.sh release/publisher.sh packaging/description.sh; do
  cp "$(dirname "$sign")/../$file" "$tree/$file" || exit 2
done
echo "set(TOOL_OPENPGP_FINGERPRINT \"$(printf '%040d' 0)\")" >"$tree/cmake/publisher.cmake"
rm -f "$work/release/SHA256SUMS.asc" "$work/release/one.tar.gz.asc"
out=$(TOOL_SIGN_GPG_KEY=$key sh "$tree/release/sign.sh" "$work/release" "$work/description" 2>&1) &&
  fail "signing with a key the publisher does not name passed: $out"
case $out in *"is not the key that cmake/publisher.cmake names"*) ;; *) fail "it does not say the key is not the publisher's: $out" ;; esac
[ ! -e "$work/release/SHA256SUMS.asc" ] || fail "a key the publisher does not name signed"
echo "ok: a key other than the one the publisher names does not sign"
