#!/bin/sh
# Makes the source tarball FILE (NAME-VERSION.tar.gz, as the release's
# description names it) in OUT: the files of the commit, in a folder
# NAME-VERSION, with the commit's id and time written into
# packaging/source_commit, as git archive writes them, so that a build from
# it needs no git. The files are the sources' (packaging/source_files.sh:
# in a git checkout the ones git tracks, as they stand in the work tree; in
# a tree unpacked from this tarball, the ones it lists), and the tarball
# lists them in packaging/source_files, so that one made again there
# leaves out whatever else lies in that tree. The members are in name
# order, owned by root, 0644 or 0755, with the commit's time, and gzip
# records no name or time: the same commit gives the same bytes from a
# checkout and from an archive.
#
# usage: release/make_source_tarball.sh OUT FILE   (in the work tree)
set -eu
out=$1 file=$2
commit=$(sh packaging/source_commit.sh commit)
time=$(sh packaging/source_commit.sh time)
folder=${file%.tar.gz}
# Staged outside OUT, so that a failed run leaves nothing there.
stage=$(mktemp -d) || exit 1
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$folder"
sh packaging/source_files.sh | grep -vxF packaging/source_files >"$stage/list"
tr '\n' '\0' <"$stage/list" | xargs -0 cp --parents -t "$stage/$folder" --
{ cat "$stage/list" && echo packaging/source_files; } | LC_ALL=C sort >"$stage/$folder/packaging/source_files"
sed -e "s/^commit: .*/commit: $commit/" -e "s/^time: .*/time: $time/" \
  packaging/source_commit >"$stage/$folder/packaging/source_commit"
tar --sort=name --format=posix --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
  --owner=0 --group=0 --numeric-owner --mtime="@$time" --mode=u=rwX,go=rX \
  -C "$stage" -cf - "$folder" | gzip -9n >"$out/$file"
