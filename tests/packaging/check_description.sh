#!/bin/sh
# packaging/description.sh over a description written out here, a row a
# query: what each prints and its exit status. The rows are what the
# release's scripts ask: a setting, the files by their columns, a file's
# column, an MSI's settings by its source, and the merge of two trees.
#
# usage: check_description.sh
set -u
. "$(dirname "$0")/../lib.sh"
describe=$(cd "$(dirname "$0")/../../packaging" && pwd)/description.sh
make_work
tab=$(printf '\t')
# Two trees', as packaging.cmake writes them: the same release rows in
# both, which the merge keeps once.
{
  printf 'release\tname\ttool\n'
  printf 'release\tversion\t1.10.0\n'
  printf 'release\tdescription\tTells where; with "quotes" and  spaces\n'
  printf 'file\ttool-1.10.0-windows-x64.msi\tmsi\twindows\tx64\t64\twindows-x64\t64-bit Windows, installed\n'
  printf 'msi\ttool-1.10.0-windows-x64.msi\tsource\ttool\n'
  printf 'msi\ttool-1.10.0-windows-x64.msi\tversion\t1.10.0\n'
  printf 'msi\ttool-1.10.0-windows-x64.msi\tbeside\t/src/README.md\n'
  printf 'msi\ttool-1.10.0-windows-x64.msi\tbeside\t/src/a b.txt\n'
  printf 'msi\ttool-0.9.0-windows-x64.msi\tsource\tolder\n'
  printf 'msi\ttool-0.9.0-windows-x64.msi\tversion\t0.9.0\n'
  printf 'file\ttool-1.10.0-windows-x64.zip\tzip\twindows\tx64\t64\twindows-x64\t64-bit Windows, unpacked\n'
  printf 'file\tLATEST\tpointer\tany\t-\t-\t-\tthe version\n'
} >"$work/x64"
{
  printf 'release\tname\ttool\n'
  printf 'release\tversion\t1.10.0\n'
  printf 'release\tdescription\tTells where; with "quotes" and  spaces\n'
  printf 'file\ttool-1.10.0-windows-x86.zip\tzip\twindows\tx86\t32\twindows-x86\t32-bit Windows, unpacked\n'
  printf 'file\ttool_1.10.0_amd64.deb\tdeb\tlinux\tamd64\t-\tlinux\tDebian on x86_64\n'
} >"$work/x86"
sh "$describe" merge "$work/x64" "$work/x86" >"$work/merged" || fail "the merge failed"
[ "$(grep -c "^release${tab}name${tab}" "$work/merged")" -eq 1 ] || fail "the merge repeats a release row"
[ "$(wc -l <"$work/merged")" -eq 14 ] || fail "the merge has $(wc -l <"$work/merged") lines, not 14"
[ "$(sed -n 13p "$work/merged")" = "$(sed -n 4p "$work/x86")" ] || fail "the merge does not keep the order"

# status|want|query: each query of the merged description.
while IFS='|' read -r status want query; do
  # shellcheck disable=SC2086
  out=$(sh "$describe" "$work/merged" $query 2>/dev/null)
  got_status=$?
  got=$(printf '%s' "$out" | paste -sd, -)
  [ "$got|$got_status" = "$want|$status" ] ||
    fail "'$query' gives '$got' ($got_status), not '$want' ($status)"
done <<'ROWS'
0|1.10.0|release version
0|Tells where; with "quotes" and  spaces|release description
1||release url
0|tool-1.10.0-windows-x64.msi,tool-1.10.0-windows-x64.zip,LATEST,tool-1.10.0-windows-x86.zip,tool_1.10.0_amd64.deb|files
0|tool-1.10.0-windows-x64.zip,tool-1.10.0-windows-x86.zip|files kind=zip
0|tool-1.10.0-windows-x86.zip|files kind=zip bits=32
0|tool-1.10.0-windows-x64.msi,tool-1.10.0-windows-x64.zip|files platform=windows arch=x64
0|LATEST|files kind=pointer
0|tool-1.10.0-windows-x64.msi,tool-1.10.0-windows-x64.zip|files preset=windows-x64
0|LATEST|files preset=-
0|tool-1.10.0-windows-x86.zip|files kind=zip preset=windows-x86
0|linux|field tool_1.10.0_amd64.deb preset
1||files kind=rpm
1||files kind=zip bits=16
2||files name=LATEST
0|32|field tool-1.10.0-windows-x86.zip bits
0|Debian on x86_64|field tool_1.10.0_amd64.deb for
1||field tool-9.9.9.zip bits
2||field LATEST colour
0|tool-1.10.0-windows-x64.msi|msi tool file
0|/src/README.md,/src/a b.txt|msi tool beside
0|0.9.0|msi older version
0|tool-0.9.0-windows-x64.msi|msi older file
1||msi older beside
1||msi newer version
2||msi tool
2||nothing
ROWS
[ "$(sh "$describe" "$work/none" release name 2>/dev/null; echo $?)" = 2 ] ||
  fail "a description that is not there is no usage error"
echo "ok: description.sh answers each query of the release's scripts"
