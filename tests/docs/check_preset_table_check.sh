#!/bin/sh
# check_preset_table.sh on a tree of its own: CONTRIBUTING.md's table names
# each preset that CMakePresets.json offers (configure presets but the
# hidden ones, and workflows), once; the check passes that, and fails on a
# table with a preset missing, one more, or a hidden one.
#
# usage: check_preset_table_check.sh
set -u
. "$(dirname "$0")/../lib.sh"
check=$(cd "$(dirname "$0")" && pwd)/check_preset_table.sh
make_work
cat >"$work/CMakePresets.json" <<'JSON'
{
  "configurePresets": [{"name": "base", "hidden": true}, {"name": "linux"}, {"name": "windows-x86"}],
  "workflowPresets": [{"name": "linux"}, {"name": "linux-build"}]
}
JSON
# status|the presets the table names|why
while IFS='|' read -r status names why; do
  {
    echo "| preset | what it builds |"
    echo "| --- | --- |"
    for name in $names; do echo "| \`$name\` | something |"; done
  } >"$work/CONTRIBUTING.md"
  sh "$check" "$work" >"$work/out" 2>&1
  got=$?
  [ "$got" = "$status" ] || { cat "$work/out"; fail "$why: the check exits with $got, not $status"; }
  echo "ok: $why"
done <<'ROWS'
0|linux linux-build windows-x86|every preset once
0|windows-x86 linux-build linux|every preset, in another order
1|linux linux-build|a preset missing
1|linux linux-build windows-x86 windows-x64|a preset that is not there
1|base linux linux-build windows-x86|a hidden preset
1|linux linux linux-build windows-x86|a preset twice
ROWS
echo "ok: check_preset_table.sh passes the table of every preset and fails on each fault"
