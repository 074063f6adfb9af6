#!/bin/sh
# check_examples.sh on copies of the README and the manual page, each with
# one example changed as an edit could change it: the copies as they are
# pass; an example that no longer does what its doc says, or a README
# example that is no longer the manual's, fails.
#
# usage: check_examples_check.sh SOURCE_DIR USAGE_FILE [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
source_dir=$1 usage=$2
shift 2
check=$(cd "$(dirname "$0")" && pwd)/check_examples.sh
make_work
copy=$work/sources
mkdir -p "$copy/tests/docs" "$copy/man" || exit 2
cp "$source_dir/tests/docs/example.sh" "$copy/tests/docs/" || exit 2
# status%the docs changed%sed's edit of each%why
while IFS='%' read -r status doc edit why; do
  cp "$source_dir/README.md" "$copy/README.md" &&
    cp "$source_dir/man/SHGetSpecialFolderLocation.1.in" "$copy/man/page.1.in" || exit 2
  for file in $doc; do
    [ -z "$edit" ] || sed -i "$edit" "$copy/$file" || exit 2
  done
  sh "$check" "$copy" "$copy/man/page.1.in" "$usage" "$@" >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: the check exits with $got, not $status"; }
  echo "ok: $why"
done <<'ROWS'
0%README.md%%the docs as they are
1%README.md%s|>"$docs/disks.txt"|>"$HOME/disks.txt"|%a report saved in the home whatever there is
1%README.md%s|^\[ -n "$docs" \] \|\| docs=$HOME$|[ -n "$docs" ] \|\| { docs=$HOME; mkdir "$HOME/Documents"; }|%a report that makes the documents folder
1%README.md%s|^\$ SHGetSpecialFolderLocation 5$|$ SHGetSpecialFolderLocation 05|%a README transcript other than the manual's
1%man/page.1.in%s|^docs=$(SHGetSpecialFolderLocation 0x05 \| sed -n 2p)$|docs=$(SHGetSpecialFolderLocation 0x05 \| sed -n 1p)|%a script example that takes the name line
1%README.md man/page.1.in%s|^CSIDL_PERSONAL$|CSIDL_MYDOCUMENTS|%a transcript whose output is not the program's
1%README.md man/page.1.in%s|^docs=$(SHGetSpecialFolderLocation 0x8005 \| sed -n 2p)$|&; chmod 755 "$docs"|%a made folder that others can read
1%man/page.1.in%s|^  exit 1$|  exit 0|%a refusal that exits with status 0
1%man/page.1.in%s|^  exit 1$|  exit 2|%a refusal that exits with status 2
1%README.md man/page.1.in%s#^done$#done | sed 's,/Documents$,/Documents/more,'#%a listing with more after the documents folder's path
1%README.md man/page.1.in%s#^done$#done | sed '/^CSIDL_PERSONAL/s,-$,-none,'#%a listing that marks a missing folder with more than -
1%README.md man/page.1.in%s#^done$#done | sed '/^CSIDL_BITBUCKET/s,-$,-none,'#%a listing that marks a virtual folder with more than -
1%README.md man/page.1.in%s#^done$#done | sed 's,/[.]config$,/.config/more,'#%a listing with more after the config home's path
1%man/page.1.in%s#^if ! out=$(SHGetSpecialFolderLocation "$1"); then$#if ! out=$(SHGetSpecialFolderLocation "$1") || true; then#%a refusal of a number too
1%README.md man/page.1.in%s#^done$#done | sed 's,/[.]config$,/.conf,'#%a listing with the config home's path changed
1%README.md%s|^\[ -n "$docs" \] \|\| docs=$HOME$|[ -n "$docs" ] \|\| exit 0|%a report saved nowhere in a fresh home
1%README.md%s|^df -h >"$docs/disks.txt"$|if [ "$docs" = "$HOME" ]; then df -h; fi >"$docs/disks.txt"|%a report saved empty in the documents folder
1%README.md%s|^df -h >"$docs/disks.txt"$|if [ "$docs" != "$HOME" ]; then df -h; fi >"$docs/disks.txt"|%a report saved empty in the home
1%README.md%s|^df -h >"$docs/disks.txt"$|&; [ "$docs" = "$HOME" ]|%a report that fails where the folder is there
1%README.md%s|^df -h >"$docs/disks.txt"$|&; [ "$docs" != "$HOME" ]|%a report that fails in a fresh home
1%README.md%s|^df -h >"$docs/disks.txt"$|&; [ "$(pwd)" != "$HOME" ]|%a report that fails when run in the home
1%README.md man/page.1.in%s|^done$|done; [ ! -d "$HOME/Documents" ]|%a listing that fails where the folders are there
1%README.md man/page.1.in%s|^done$|done; [ -d "$HOME/Documents" ]|%a listing that fails in a fresh home
1%README.md man/page.1.in%s#^  path=$(SHGetSpecialFolderLocation "$id" | sed -n 2p)$#  path=$(SHGetSpecialFolderLocation "$id" | sed -n '2{s/^$/x/;p;}')#%a listing that gives a virtual folder a path
1%README.md man/page.1.in%s#^  path=$(SHGetSpecialFolderLocation "$id" | sed -n 2p)$#&; [ -n "$(SHGetSpecialFolderLocation "$id")" ] || path=none#%a listing that marks a missing folder otherwise
1%README.md man/page.1.in%s|^done$|done; echo|%a listing with a line more
1%man/page.1.in%s|^  echo "not a folder number: $1" >&2$|  echo "not a number: $1" >\&2|%a refusal in other words
1%man/page.1.in%s|^  exit 1$|&\nfi; if :; then echo "checked: $1" >\&2|%a refusal that speaks for a good number too
1%README.md man/page.1.in%s#^done$#done | sed 's,/Documents$,/Docs,'#%a listing with the documents folder's path changed
1%man/page.1.in%s|^\[ -n "$docs" \] \|\| docs=$HOME$|[ -n "$docs" ] \|\| docs=/nowhere|%a script example whose fallback is not the home
1%README.md man/page.1.in%s|^\$ SHGetSpecialFolderLocation 0x8005$|$ SHGetSpecialFolderLocation 0x4005|%a transcript right only where the folder is there
ROWS
echo "ok: check_examples.sh passes the docs as they are and fails on each changed example"
