#!/bin/sh
# The README's quick start, in the tree it builds: its install block runs
# install-deps for the build part alone, and its build block, a block of
# its own so that it pastes whole once the install is done, runs a
# workflow preset that the sources have, then the program where that
# build puts it, which prints the home, as on a fresh machine: the home
# holds nothing. (tools/test runs the workflows themselves.)
#
# usage: check_quick_start.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source=$1
make_work
example() { sh "$(dirname "$0")/example.sh" "$source/README.md" "$1" >"$work/$1" || exit 2; }
example quick-start-install
example quick-start
install=$(cat "$work/quick-start-install")
[ "$install" = "tools/install-deps build" ] || fail "the install block is '$install'"
[ "$(wc -l <"$work/quick-start")" -eq 2 ] || fail "the build block is not two lines"
workflow=$(sed -n 1p "$work/quick-start") run=$(sed -n 2p "$work/quick-start")
case $workflow in
"cmake --workflow --preset "*) preset=${workflow#cmake --workflow --preset } ;;
*) fail "the build block's first line is '$workflow'" ;;
esac
(cd "$source" && cmake --workflow --list-presets) | grep -q "^  \"$preset\"" ||
  fail "no workflow preset '$preset'"
mkdir -p "$work/home"
# shellcheck disable=SC2086
got=$(cd "$source" && env -i HOME="$work/home" $run) || fail "'$run' failed"
[ "$got" = "
$work/home" ] || fail "'$run' printed '$got'"
echo "the quick start installs, builds with '$preset' and runs: $run"
