#!/bin/sh
# The README's quick start, in the tree it builds: its first line installs
# the build part, its second runs a workflow preset that the sources have,
# and its third runs the program where that build puts it, which prints
# the home, as on a fresh machine: the home holds nothing. (tools/test runs
# the workflows themselves.)
#
# usage: check_quick_start.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source=$1
make_work
sh "$(dirname "$0")/example.sh" "$source/README.md" quick-start >"$work/lines" || exit 2
[ "$(wc -l <"$work/lines")" -eq 3 ] || fail "the quick start is not three lines"
install=$(sed -n 1p "$work/lines") workflow=$(sed -n 2p "$work/lines") run=$(sed -n 3p "$work/lines")
[ "$install" = "tools/install-deps build" ] || fail "the first line is '$install'"
case $workflow in
"cmake --workflow --preset "*) preset=${workflow#cmake --workflow --preset } ;;
*) fail "the second line is '$workflow'" ;;
esac
(cd "$source" && cmake --workflow --list-presets) | grep -q "^  \"$preset\"" ||
  fail "no workflow preset '$preset'"
mkdir -p "$work/home"
# shellcheck disable=SC2086
got=$(cd "$source" && env -i HOME="$work/home" $run) || fail "'$run' failed"
[ "$got" = "
$work/home" ] || fail "'$run' printed '$got'"
echo "the quick start installs, builds with '$preset' and runs: $run"
