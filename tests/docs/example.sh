#!/bin/sh
# Prints an example as it stands in the README or the manual page, found by
# the marker before it: "<!-- example: NAME -->" before a fenced block in
# Markdown, '.\" example: NAME' before a no-fill block in the page's source,
# whose escapes are undone as man renders them. Fails on a missing example
# and on an escape it does not know, so that what is run is what is read.
#
# usage: example.sh FILE NAME
set -u
file=$1 name=$2
case $file in
*.md)
  out=$(awk -v marker="<!-- example: $name -->" '
    index($0, marker) { found = 1; next }
    found == 1 && /^ *```/ { found = 2; match($0, /^ */); indent = RLENGTH; next }
    found == 2 && /^ *```/ { exit }
    found == 2 { print substr($0, indent + 1) }
  ' "$file") ;;
*)
  out=$(awk -v marker=".\\\\\" example: $name" '
    $0 == marker { found = 1; next }
    found && /^\.RE/ { exit }
    found && /^\.(nf|sp|RS|fi)/ { next }
    found { print }
  ' "$file")
  case $out in
  *'\'[!e]* | *'\e'[!\(\)0-9tn\\.*]*)
    echo "example.sh: $name in $file has an escape this does not undo" >&2
    exit 2 ;;
  esac
  out=$(printf '%s\n' "$out" | sed 's/\\e/\\/g') ;;
esac
[ -n "$out" ] || { echo "example.sh: no example $name in $file" >&2; exit 2; }
printf '%s\n' "$out"
