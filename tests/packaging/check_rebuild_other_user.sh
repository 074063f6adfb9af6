#!/bin/sh
# Plays the other builder of check_rebuild_release.sh run by root. The
# check runs on a tree of its own whose tools/rebuild-release is hostile:
# run as nobody, it plants, in every folder that it can write below the
# folder that holds its copy of the tree, links to a file of root's under
# the names of what the check reads and writes, then answers as the real
# rebuild would (0 for the release's sums, with only BUILDINFO differing
# under a gpg of another version; 1 for others and for a BUILDINFO that
# they do not list; 2 and the checkout for another commit). Afterwards root's file must hold what it held, and still be
# root's alone. Only root can hand a build to another user: another user
# skips (77).
#
# usage: check_rebuild_other_user.sh
set -u
. "$(dirname "$0")/../lib.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: only root runs the rebuild as another user"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
# The rebuild runs in another time under faketime, which needs a writable
# /dev/shm for its semaphore.
probe=$(setpriv --reuid=nobody --regid=nogroup --clear-groups faketime -f +9d true 2>&1) && [ -z "$probe" ] ||
  { echo "SKIP: faketime cannot run here ($probe): the rebuild in another time is not checked"; exit 77; }
make_shared
mkdir -m 755 "$shared/tmp" "$shared/release"
fake=$shared/tree
mkdir -p "$fake/release" "$fake/tests" "$fake/tools"
cp "$here/../../release/check_rebuild_release.sh" "$fake/release/"
cp "$here/../lib.sh" "$fake/tests/"
secret=$shared/secret
(umask 077 && echo "root's own" >"$secret")
commit=0000000000000000000000000000000000000001
echo "commit: $commit" >"$shared/release/BUILDINFO"
(cd "$shared/release" && sha256sum BUILDINFO && echo "$(printf '%064d' 7)  release.file") >"$shared/release/SHA256SUMS"
cp "$shared/release/SHA256SUMS" "$fake/tools/SHA256SUMS.expected"
cat >"$fake/tools/rebuild-release" <<EOF
#!/bin/sh
[ "\$1" != --buildinfo ] || shift
given=\$1
info=\$(dirname "\$given")/BUILDINFO
listed=\$(awk '\$2 == "BUILDINFO" { print \$1 }' "\$given")
if [ -n "\$listed" ] && [ "\$(sha256sum <"\$info" | cut -d ' ' -f 1)" != "\$listed" ]; then
  echo "rebuild-release: \$info is not the BUILDINFO that \$given lists"
  exit 1
fi
commit=\$(sed -n 's/^commit: //p' "\$info")
same=no
cmp -s "\$given" "\$(dirname "\$0")/SHA256SUMS.expected" && same=yes
planted=0
for dir in \$(find "\$(cd "\$(dirname "\$0")/../../.." && pwd)" -xdev -type d -writable 2>/dev/null); do
  for name in SHA256SUMS BUILDINFO tampered out bin gpg; do
    if [ ! -e "\$dir/\$name" ] && ln -s '$secret' "\$dir/\$name" 2>/dev/null; then
      planted=\$((planted + 1))
    fi
  done
done
echo "planted \$planted links"
if [ "\$commit" != $commit ]; then
  echo "  git checkout \$commit"
  exit 2
fi
# A gpg of another version: only BUILDINFO would differ.
if gpg --version | grep -q '^gpg (GnuPG) 0[.]0[.]1\$'; then
  echo "rebuilt bit for bit: every file of \$given but BUILDINFO, which names this machine's tools:"
  echo "> gpg: gpg (GnuPG) 0.0.1"
fi
[ \$same = yes ]
EOF
chmod 755 "$fake/tools/rebuild-release"
# The fake tree's sources, as a source tarball lists them, which the check
# copies to the other builder.
mkdir "$fake/packaging"
cp "$here/../../packaging/source_files.sh" "$here/../../packaging/source_commit.sh" "$fake/packaging/"
(cd "$fake" && find . -type f | sed 's|^\./||' && echo packaging/source_files) | LC_ALL=C sort \
  >"$fake/packaging/source_files"
chmod -R a+rX "$fake"

TMPDIR=$shared/tmp sh "$fake/release/check_rebuild_release.sh" "$shared/release" \
  >"$shared/log" 2>&1
status=$?
cat "$shared/log"
grep -q '^planted [1-9]' "$shared/log" || fail "the other builder planted nothing"
[ "$status" -eq 0 ] || fail "the check gave status $status"
[ "$(cat "$secret")" = "root's own" ] || fail "root's file was written: $(cat "$secret")"
[ "$(stat -c %u:%g:%a "$secret")" = 0:0:600 ] ||
  fail "root's file is now $(stat -c %U:%G:%a "$secret")"
echo "links planted by the other builder were not followed"
