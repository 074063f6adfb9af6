#!/bin/sh
# lint.sh on small trees with the project's .clang-format and .shellcheckrc:
# a C++ file out of style, a .sh script and a script known by its first
# line that each quote nothing, are found and named; the same trees in
# style pass; what lies in build/ is left out.
#
# usage: check_lint.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
make_work

# tree NAME: a tree of that name with the project's settings.
tree() {
  mkdir -p "$work/$1/build"
  cp "$here/../.clang-format" "$here/../.shellcheckrc" "$work/$1/"
}
# row WHY STATUS WANT LINTER TREE: lint.sh exits with STATUS, and its
# output holds WANT (a fixed string) when it is not empty.
row() {
  why=$1 want_status=$2 want=$3
  out=$(sh "$here/lint.sh" "$4" "$work/$5" 2>&1)
  status=$?
  [ "$status" -eq "$want_status" ] || fail "$why: status $status, wanted $want_status: $out"
  [ -z "$want" ] || case $out in *"$want"*) ;; *) fail "$why: no '$want' in: $out" ;; esac
  echo "ok: $why"
}

tree good
printf 'int main() { return 0; }\n' >"$work/good/main.cpp"
printf '#!/bin/sh\nrm -f -- "$1"\n' >"$work/good/tool"
printf '# shellcheck shell=sh\necho "$1"\n' >"$work/good/part.sh"
printf 'int  main( ){return 0;}\n' >"$work/good/build/made.cpp"
printf '#!/bin/sh\nrm -f $1\n' >"$work/good/build/made.sh"
row "clang-format passes C++ in style, and what is in build/" 0 "nothing to say of 1 files" clang-format good
row "shellcheck passes scripts that quote, and what is in build/" 0 "nothing to say of 2 files" shellcheck good

tree bad
printf 'int  main( ){return 0;}\n' >"$work/bad/main.cpp"
printf '#!/bin/sh\nrm -f -- $1\n' >"$work/bad/tool"
printf '#!/usr/bin/env bash\necho $1\n' >"$work/bad/other"
printf 'echo $1\n' >"$work/bad/part.sh"
row "clang-format finds C++ out of style" 1 "main.cpp:1:" clang-format bad
row "shellcheck finds a script known by its first line" 1 "./tool line 2:" shellcheck bad
row "shellcheck finds a bash script started through env" 1 "./other line 2:" shellcheck bad
row "shellcheck finds a .sh file" 1 "./part.sh line 1:" shellcheck bad
row "lint.sh wants a linter it knows" 2 "no linter" pylint bad
echo "lint.sh finds what its linters find, where they look"
