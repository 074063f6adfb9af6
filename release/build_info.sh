#!/bin/sh
# Writes what a release was built from, for whoever rebuilds it: the
# commit, whether the work tree held changes beyond it, SOURCE_DATE_EPOCH,
# and the first line of each tool's version, in the C locale, so that a
# builder's language does not change it.
#
# usage: release/build_info.sh   (in the work tree, with SOURCE_DATE_EPOCH set)
set -eu
: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH}"
export LC_ALL=C
commit=$(dirname "$0")/../packaging/source_commit.sh
echo "commit: $(sh "$commit" commit)"
echo "work tree: $(sh "$commit" changes)"
echo "SOURCE_DATE_EPOCH: $SOURCE_DATE_EPOCH"
# Every tool that writes bytes of the release: the compilers and linkers,
# the packagers, Authenticode, the Python of the archives' order and of
# winget's zip, gzip and tar of the source tarball, gpg of the signature.
for tool in cmake g++ ld aarch64-linux-gnu-g++ aarch64-linux-gnu-ld \
  i686-w64-mingw32-g++ i686-w64-mingw32-ld x86_64-w64-mingw32-g++ \
  x86_64-w64-mingw32-ld dpkg-deb rpmbuild wixl osslsigncode /usr/bin/python3 gzip tar gpg; do
  echo "$tool: $("$tool" --version 2>/dev/null | head -n 1)"
done
# Those that print no version of their own: msibuild (msitools) and
# faketime, which stops wixl's clock, by their Debian packages.
for package in msitools faketime; do
  echo "$package: $(dpkg-query -W -f '${Version}' "$package" 2>/dev/null)"
done
