#!/bin/sh
# The folder tables of the README and the manual page, their lists of the
# folders that have no name and the prose that counts the named ones say
# what the program does: each row's ID and name are the usage listing's,
# in its order, and its "on Linux" cell is where the program finds that
# folder. The program is asked for every
# folder number (0 to 255, with 0x4000, so that nothing need be there) in
# a fixture where each base directory and user dir has a place of its own,
# and each path is read back as the words the manual uses: "config home",
# "data home/fonts", "system data dirs: applications", "user dir DESKTOP",
# "virtual" (no path) or "not located". The README words some of them its
# own way (see readme_words), and its list of unnamed folders gives the
# numbers alone.
#
# usage: check_folder_tables.sh USAGE README MANUAL -- [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
usage=$1 readme=$2 manual=$3
shift 3
dashdash "$@"
shift
make_work
write_wrapper "$work/program" "$@"

# Where the program finds each folder, in the manual's words, a line
# "ID WORDS" for each folder that it locates.
w=$work/fixture
mkdir -p "$w/config" || exit 2
user_dirs="DESKTOP DOCUMENTS DOWNLOAD MUSIC PICTURES PUBLICSHARE TEMPLATES VIDEOS"
for dir in $user_dirs; do echo "XDG_${dir}_DIR=\"\$HOME/user-$dir\""; done >"$w/config/user-dirs.dirs"
# words PATH: the manual's words for a path that the fixture gives.
words() {
  case $1 in
  "") echo virtual ;;
  "$w/config") echo "config home" ;;
  "$w/config/"*) echo "config home/${1#"$w/config/"}" ;;
  "$w/data") echo "data home" ;;
  "$w/data/"*) echo "data home/${1#"$w/data/"}" ;;
  "$w/cache") echo "cache home" ;;
  "$w/home") echo home ;;
  "$w/home/user-"*) echo "user dir ${1#"$w/home/user-"}" ;;
  "$w/sysdata") echo "system data dirs" ;;
  "$w/sysdata/"*) echo "system data dirs: ${1#"$w/sysdata/"}" ;;
  "$w/sysconfig/"*) echo "system config dirs: ${1#"$w/sysconfig/"}" ;;
  *) echo "elsewhere: $1" ;;
  esac
}
id=0
while [ "$id" -le 255 ]; do
  env -i HOME="$w/home" XDG_CONFIG_HOME="$w/config" XDG_DATA_HOME="$w/data" \
    XDG_CACHE_HOME="$w/cache" XDG_DATA_DIRS="$w/sysdata:$w/other" XDG_CONFIG_DIRS="$w/sysconfig:$w/other" \
    "$work/program" $((0x4000 + id)) >"$work/out" 2>"$work/err" || fail "folder $id: the program failed"
  [ ! -s "$work/err" ] || fail "folder $id: standard error: $(cat "$work/err")"
  [ ! -s "$work/out" ] || echo "$id $(words "$(sed -n 2p "$work/out")")"
  id=$((id + 1))
done >"$work/located"
grep -q ' elsewhere: ' "$work/located" && fail "a folder outside the fixture: $(grep elsewhere "$work/located")"
# A folder not located by the program: "not located".
sed -n 's/^\(CSIDL_[A-Z_]*\) - \([0-9]*\)$/\2 \1/p' "$usage" >"$work/named"
[ -s "$work/named" ] || fail "no folders in $usage"
while read -r id name; do
  where=$(sed -n "s/^$id //p" "$work/located")
  echo "$id $name ${where:-not located}"
done <"$work/named" >"$work/want"
# The user dirs' own defaults, for the README's "(~/Desktop)".
rm "$w/config/user-dirs.dirs"

# readme_words WORDS ID: the README's cell for a folder the manual words
# WORDS.
readme_words() {
  case $1 in
  virtual) echo "virtual: no path" ;;
  "config home") echo "config home (\`\$XDG_CONFIG_HOME\`, else ~/.config)" ;;
  "system data dirs: "*) echo "${1#system data dirs: } in the system data dirs" ;;
  "system config dirs: "*) echo "${1#system config dirs: } in the system config dirs" ;;
  "user dir "*)
    default=$(env -i HOME="$w/home" "$work/program" $((0x4000 + $2)) | sed -n 2p)
    echo "$1 (~/${default#"$w/home/"})" ;;
  *) echo "$1" ;;
  esac
}
while read -r id name where; do
  echo "$id $name $(readme_words "$where" "$id")"
done <"$work/want" >"$work/want.readme"

# README: | ID | name | on Linux |
sed -n 's/^| \([0-9]*\) | \(CSIDL_[A-Z_]*\) | \(.*\) |$/\1 \2 \3/p' "$readme" >"$work/readme"
# The manual: name, a tab, the ID, a tab, where.
tab=$(printf '\t')
sed -n "s/^\(CSIDL_[A-Z_]*\)$tab\([0-9]*\)$tab\(.*\)/\2 \1 \3/p" "$manual" >"$work/manual"
cmp -s "$work/want" "$work/manual" ||
  { diff "$work/want" "$work/manual"; fail "the manual's folder table differs from the program"; }
cmp -s "$work/want.readme" "$work/readme" ||
  { diff "$work/want.readme" "$work/readme"; fail "the README's folder table differs from the program"; }

# The folders located without a name: the manual's "N (WORDS)" list, and
# the README's numbers.
cut -d' ' -f1 "$work/named" | sort >"$work/named.ids"
sort -k1,1 "$work/located" | join -v1 - "$work/named.ids" | sort -n >"$work/unnamed"
sed -n '/^The Linux shell also locates folders that have no name/,/^Every other number/p' "$manual" |
  tr '\n' ' ' | grep -oE '[0-9]+ \([^)]*\)' | sed 's/ (\(.*\))$/ \1/' >"$work/manual.unnamed"
cmp -s "$work/unnamed" "$work/manual.unnamed" ||
  { diff "$work/unnamed" "$work/manual.unnamed"; fail "the manual's list of unnamed folders differs from the program"; }
cut -d' ' -f1 "$work/unnamed" >"$work/unnamed.ids"
sed -n '/The Linux program also locates/,/^$/p' "$readme" | tr '\n' ' ' |
  sed 's/.*The Linux program also locates//; s/([^)]*)//g' | grep -oE '[0-9]+' >"$work/readme.unnamed"
cmp -s "$work/unnamed.ids" "$work/readme.unnamed" ||
  { diff "$work/unnamed.ids" "$work/readme.unnamed"; fail "the README's list of unnamed folders differs from the program"; }
# The prose that counts the named folders ("the 22 folders", "the 22
# folder numbers", "the tool's own 22") counts the usage listing's.
count=$(wc -l <"$work/named")
for doc in "$readme" "$manual" "$(dirname "$readme")/CONTRIBUTING.md"; do
  other=$(tr '\n' ' ' <"$doc" |
    grep -oE "(^|[^0-9A-Za-z_.])[0-9]+ +(named +)?folder( numbers|s)([^A-Za-z]|\$)|tool's own [0-9]+" |
    grep -oE '[0-9]+' | grep -vx "$count")
  [ -z "$other" ] || fail "$(basename "$doc") counts $other named folders, where the usage lists $count"
done
echo "the README's and the manual's folder tables and lists are the program's $(wc -l <"$work/located") folders"
