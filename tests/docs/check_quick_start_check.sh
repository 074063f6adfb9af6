#!/bin/sh
# check_quick_start.sh on a tree of its own: a README whose quick start is
# as the check wants it, a workflow preset of that name and a program that
# prints the home as the real one does. As it is, the check passes; with
# one fault a row (another install block, a build block of another
# length, a first line that is no workflow, a preset that is not there, a
# program that prints something else), it fails.
#
# usage: check_quick_start_check.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source_dir=$1
check=$(cd "$(dirname "$0")" && pwd)/check_quick_start.sh
make_work
tree=$work/tree
mkdir -p "$tree/tests/docs" "$tree/build/linux" || exit 2
cp "$source_dir/tests/docs/example.sh" "$tree/tests/docs/" || exit 2
cat >"$tree/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [{"name": "linux-build", "generator": "Unix Makefiles", "binaryDir": "build/linux"}],
  "workflowPresets": [{"name": "linux-build", "steps": [{"type": "configure", "name": "linux-build"}]}]
}
JSON
# The program as the quick start runs it: folder 40 is the home, and any
# other folder another path; a second argument "fail" makes it fail.
cat >"$tree/build/linux/program" <<'PROGRAM'
#!/bin/sh
if [ "$1" = 40 ]; then printf '\n%s\n' "$HOME"; else printf '\n/elsewhere\n'; fi
[ "${2-}" != fail ]
PROGRAM
chmod 755 "$tree/build/linux/program"
# readme INSTALL BUILD: a README whose quick start's blocks are those.
readme() {
  printf '%s\n' '<!-- example: quick-start-install -->' '```sh' "$1" '```' '' \
    '<!-- example: quick-start -->' '```sh' "$2" '```' >"$tree/README.md"
}
# status|install block|build block (\n between its lines)|what it says|why
while IFS='|' read -r status install build said why; do
  readme "$install" "$(printf '%b' "$build")"
  sh "$check" "$tree" >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: the check exits with $got, not $status"; }
  grep -qF "$said" "$work/out" || { cat "$work/out"; fail "$why: the check does not say '$said'"; }
  echo "ok: $why"
done <<'ROWS'
0|tools/install-deps build|cmake --workflow --preset linux-build\nbuild/linux/program 40|the quick start installs|the quick start as the check wants it
1|tools/install-deps all|cmake --workflow --preset linux-build\nbuild/linux/program 40|the install block is|another install block
1|tools/install-deps build|cmake --workflow --preset linux-build\nbuild/linux/program 40\necho done|the build block is not two lines|a build block of three lines
1|tools/install-deps build|cmake --workflow --preset linux-build|the build block is not two lines|a build block of one line
1|tools/install-deps build|cmake --preset linux-build\nbuild/linux/program 40|the build block's first line is|a first line that is no workflow
1|tools/install-deps build|cmake --workflow --preset linux-other\nbuild/linux/program 40|no workflow preset|a preset that is not there
1|tools/install-deps build|cmake --workflow --preset linux\nbuild/linux/program 40|no workflow preset|a preset whose name begins another's
1|tools/install-deps build|cmake --workflow --preset linux-build\nbuild/linux/program 5|printed|a program line that prints something else
1|tools/install-deps build|cmake --workflow --preset linux-build\nbuild/linux/program 40 fail|failed|a program line that fails
ROWS
echo "ok: check_quick_start.sh passes the quick start as it is and fails on each fault"
