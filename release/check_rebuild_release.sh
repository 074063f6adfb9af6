#!/bin/sh
# Rebuilds the release in RELEASE_DIR (its SHA256SUMS and BUILDINFO) as
# someone else would: from a copy of this work tree in another place, made
# and built under umask 027, as nobody when run as root, in another time
# zone, in French and in American English, and nine days on, with the
# SHA256SUMS named from the release's own folder, and the same BUILDINFO.
# A rebuild with a tool of another version passes, saying that BUILDINFO
# alone differs. Then wants a tampered SHA256SUMS to fail (1), a
# BUILDINFO that SHA256SUMS does not list too (1), and a release of
# another commit to be refused with that commit named (2).
#
# Run by root, the other builder gets a folder of its own, filled and
# emptied by that builder from root's pipes; root never writes, chowns or
# follows anything in it. What root writes afterwards (the tampered sums,
# the other commit's BUILDINFO, the rebuild's messages) lies in folders
# that only root can write, which the builder reads.
#
# usage: check_rebuild_release.sh RELEASE_DIR
set -u
. "$(dirname "$0")/../tests/lib.sh"
release=$(cd "$1" && pwd) || exit 2
top=$(cd "$(dirname "$0")/.." && pwd)
make_shared
umask 027

make_builder_folder
# The copy: the work tree as it stands, uncommitted changes and all.
copy_to_builder "$top" src || exit 2
# The builder's own home and temporary folder: this run's may be closed to it.
as_builder 'mkdir release home tmp' || exit 2
for file in SHA256SUMS BUILDINFO; do
  as_builder 'cat >"release/$1"' "$file" <"$release/$file" || exit 2
done

locale=fr_FR.UTF-8 path=$PATH
# rebuild FOLDER ARG...: the builder's rebuild-release, run from FOLDER.
rebuild() {
  folder=$1
  shift
  $as env -u SOURCE_DATE_EPOCH HOME="$theirs/home" TMPDIR="$theirs/tmp" PATH="$path" \
    TZ=Pacific/Kiritimati LC_ALL=$locale LANG=$locale sh -c 'cd "$1" && shift && exec faketime -f +9d "$@"' rebuild "$folder" \
    "$theirs/src/tools/rebuild-release" "$@"
}

for locale in fr_FR.UTF-8 en_US.UTF-8; do
  echo "rebuilding as $builder, under umask $(umask), in $locale, in $theirs"
  rebuild "$theirs/release" --buildinfo SHA256SUMS ||
    fail "the rebuild in $locale differs from $release/SHA256SUMS"
done

# A machine whose gpg is of another version: the files are the same, and
# BUILDINFO, which names the tools, is all that differs.
gpg=$(command -v gpg) || fail "no gpg"
mkdir -m 755 "$shared/bin" &&
  printf '#!/bin/sh\n[ "$1" != --version ] || { echo "gpg (GnuPG) 0.0.1"; exit 0; }\nexec %s "$@"\n' "$gpg" \
    >"$shared/bin/gpg" && chmod 755 "$shared/bin/gpg" || exit 2
path=$shared/bin:$PATH
rebuild "$theirs/release" SHA256SUMS >"$shared/out" 2>&1 || { tail -n 20 "$shared/out"; fail "a rebuild with another gpg failed"; }
grep -q "every file of .* but BUILDINFO" "$shared/out" && grep -q '^> gpg: gpg (GnuPG) 0.0.1$' "$shared/out" ||
  { cat "$shared/out"; fail "a rebuild with another gpg does not say that only BUILDINFO differs, and how"; }
path=$PATH

# A hash that is not the file's.
mkdir -m 755 "$shared/tampered" "$shared/other"
awk 'NR == 1 { $1 = ($1 ~ /^0/ ? "1" : "0") substr($1, 2) } { print $1 "  " $2 }' \
  "$release/SHA256SUMS" >"$shared/tampered/SHA256SUMS"
cp "$release/BUILDINFO" "$shared/tampered/"
chmod 644 "$shared/tampered/"*
rebuild "$shared/tampered" SHA256SUMS >"$shared/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$shared/out"; fail "a wrong hash gave status $status, wanted 1"; }

# A release of another commit: its BUILDINFO, and SHA256SUMS with that
# BUILDINFO's hash. Without that hash, it is no BUILDINFO of the release.
other=0123456789abcdef0123456789abcdef01234567
sed "s/^commit: .*/commit: $other/" "$release/BUILDINFO" >"$shared/other/BUILDINFO"
cp "$release/SHA256SUMS" "$shared/other/"
chmod 644 "$shared/other/"*
rebuild "$shared/other" SHA256SUMS >"$shared/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { cat "$shared/out"; fail "a BUILDINFO that SHA256SUMS does not list gave status $status, wanted 1"; }
grep -q "is not the BUILDINFO that" "$shared/out" || { cat "$shared/out"; fail "the unlisted BUILDINFO is not named"; }
hash=$(sha256sum <"$shared/other/BUILDINFO" | cut -d ' ' -f 1)
awk -v hash="$hash" '$2 == "BUILDINFO" { $1 = hash } { print $1 "  " $2 }' "$release/SHA256SUMS" >"$shared/other/SHA256SUMS"
rebuild "$shared/other" SHA256SUMS >"$shared/out" 2>&1
status=$?
[ "$status" -eq 2 ] || { cat "$shared/out"; fail "another commit gave status $status, wanted 2"; }
grep -q "git checkout $other" "$shared/out" || { cat "$shared/out"; fail "the commit to check out is not named"; }
echo "rebuilt bit for bit by another builder; a wrong hash, a BUILDINFO not listed and another commit are refused"
