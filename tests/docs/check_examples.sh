#!/bin/sh
# Runs the POSIX shell examples of the README and the manual page as they
# stand there, with the program on PATH, in fixture homes with and without
# the folders they use, and checks what they do. The examples that both
# texts give must be the same.
#
# usage: check_examples.sh SOURCE_DIR MANUAL USAGE [EMULATOR...] PROGRAM
#   MANUAL  the manual page's source, SHGetSpecialFolderLocation.1.in
#   USAGE   the usage text as the program must write it
set -u
. "$(dirname "$0")/../lib.sh"
source_dir=$1 manual=$2 usage=$3
shift 3
readme=$source_dir/README.md
example="sh $source_dir/tests/docs/example.sh"
make_work
dump_on_fail "$work/err"

# The program by its name, as a user's PATH finds it; a cross-built one
# through its emulator.
mkdir "$work/bin"
write_wrapper "$work/bin/SHGetSpecialFolderLocation" "$@"

# Runs the shell code on standard input in a fresh fixture folder whose
# home is ./home, after setting up the home: with the folders the examples
# use, or without them, as a fresh home is. It runs in the fixture folder,
# or with --in-home in the home itself. Its standard output goes to
# $work/out and its standard error to $work/err.
fixture=$work/fixture
run() { # with|without [--in-home] [ARG...]
  rm -rf "$fixture" && mkdir -p "$fixture/home" || exit 2
  [ "$1" = without ] || mkdir -p "$fixture/home/Documents" "$fixture/home/.config"
  shift
  where=$fixture
  if [ "${1:-}" = --in-home ]; then where=$fixture/home; shift; fi
  (cd "$where" && env -i HOME="$fixture/home" PATH="$work/bin:/usr/bin:/bin" \
    sh -s "$@" >"$work/out" 2>"$work/err")
}
home=$fixture/home

for name in transcript create every-folder; do
  $example "$readme" "$name" >"$work/readme.$name" || exit 2
  $example "$manual" "$name" >"$work/manual.$name" || exit 2
  cmp -s "$work/readme.$name" "$work/manual.$name" ||
    fail "the README's and the manual's $name examples differ"
done

# The README's report, saved in the documents folder, else in the home;
# run from another folder and from the home itself.
$example "$readme" save-report >"$work/save-report" || exit 2
for place in "" --in-home; do
  run with $place <"$work/save-report" || fail "save-report $place with the folder: status $?"
  [ -s "$home/Documents/disks.txt" ] || fail "save-report $place did not save in Documents"
  run without $place <"$work/save-report" || fail "save-report $place in a fresh home: status $?"
  [ -s "$home/disks.txt" ] || fail "save-report $place did not fall back to the home"
  [ ! -e "$home/Documents" ] || fail "save-report $place made a Documents"
done

# The manual's documents folder in a variable, with its fallback.
$example "$manual" documents >"$work/documents" || exit 2
printf '%s\n' 'printf "%s\n" "$docs"' >>"$work/documents"
run with <"$work/documents" && [ "$(cat "$work/out")" = "$home/Documents" ] ||
  fail "documents with the folder gives '$(cat "$work/out")'"
run without <"$work/documents" && [ "$(cat "$work/out")" = "$home" ] ||
  fail "documents without the folder gives '$(cat "$work/out")'"

# The folder made when it is missing.
cat "$work/readme.create" >"$work/create"
printf '%s\n' 'printf "%s\n" "$docs"' >>"$work/create"
run without <"$work/create" && [ "$(cat "$work/out")" = "$home/Documents" ] ||
  fail "create gives '$(cat "$work/out")'"
[ "$(stat -c %a "$home/Documents")" = 700 ] || fail "create did not make a private folder"

# Every named folder, with its path or '-'.
tab=$(printf '\t')
run with <"$work/readme.every-folder" || fail "every-folder: status $?"
named=$(grep -c '^CSIDL_[A-Z_]* - [0-9]*$' "$usage")
[ "$(wc -l <"$work/out")" -eq "$named" ] ||
  fail "every-folder writes $(wc -l <"$work/out") lines, not one for each of the $named named folders"
grep -qx "CSIDL_PERSONAL$tab$home/Documents" "$work/out" || fail "every-folder lacks the documents folder"
grep -qx "CSIDL_APPDATA$tab$home/.config" "$work/out" || fail "every-folder lacks the config home"
grep -qx "CSIDL_BITBUCKET$tab-" "$work/out" || fail "every-folder does not mark a virtual folder"
run without <"$work/readme.every-folder" || fail "every-folder without the folders: status $?"
grep -qx "CSIDL_PERSONAL$tab-" "$work/out" || fail "every-folder does not mark a missing folder"

# The manual's refusal of a bad number.
$example "$manual" refuse >"$work/refuse" || exit 2
run with abc <"$work/refuse"
[ $? -eq 1 ] && [ "$(cat "$work/err")" = "not a folder number: abc" ] ||
  fail "refuse on abc: '$(cat "$work/err")'"
run with 5 <"$work/refuse" && [ ! -s "$work/err" ] || fail "refuse on 5 refuses"

# The transcript, its commands run in turn, with the fixture's home for
# /home/ada: in a fresh home, as a new user's first try, and in one that
# has the folder.
$example "$manual" transcript >"$work/transcript" || exit 2
sed -n 's/^\$ //p' "$work/transcript" >"$work/command"
sed '/^\$ /d; s|/home/ada|'"$home"'|' "$work/transcript" >"$work/want"
for home_is in without with; do
  run $home_is <"$work/command" && cmp -s "$work/want" "$work/out" ||
    fail "the transcript $home_is the folder gives '$(cat "$work/out")'"
done

echo "the examples work as written"
