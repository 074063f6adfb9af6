#!/bin/sh
# Runs both benchmark scripts once, with few runs, and wants each one's
# table: its header and a row for each program it measures, every cell
# filled. It checks that they run as docs/performance.md gives them, not
# how fast anything is.
#
# usage: check_benchmarks.sh   (in the work tree)
set -u
. "$(dirname "$0")/../../tests/lib.sh"
cd "$(dirname "$0")/../.." || exit 2
make_work
# table SCRIPT ROWS: SCRIPT's table has a header, a rule and ROWS rows.
table() {
  BENCH_RUNS=2 BENCH_ROUNDS=1 sh "$1" >"$work/out" 2>"$work/err" ||
    { cat "$work/err"; fail "$1 failed"; }
  cat "$work/out"
  [ "$(sed -n 1p "$work/out" | cut -c1-11)" = "| program |" ] || fail "$1: no table header"
  rows=$(grep -c '^| ' "$work/out")
  [ "$rows" -eq $(($2 + 1)) ] || fail "$1: $((rows - 1)) rows, wanted $2"
  ! grep -Eq '\|  *\|' "$work/out" || fail "$1: an empty cell"
}
# The bench's systemd-path row is there only where systemd is.
if command -v systemd-path >/dev/null; then
  table bench/run 6
else
  table bench/run 5
  echo "not checked: the benchmark's systemd-path row: no systemd-path here (it comes with systemd)"
fi
table bench/run-windows 2
echo "both benchmarks ran and printed their tables"
