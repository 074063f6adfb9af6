#!/bin/sh
# CONTRIBUTING.md's table of presets names each preset of CMakePresets.json
# (its configure presets and its workflows) once.
#
# usage: check_preset_table.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source=$1
make_work
python3 - "$source/CMakePresets.json" >"$work/want" <<'PY'
import json, sys
presets = json.load(open(sys.argv[1]))
names = [p["name"] for p in presets["configurePresets"] if not p.get("hidden")]
names += [w["name"] for w in presets["workflowPresets"] if w["name"] not in names]
print("\n".join(sorted(names)))
PY
sed -n 's/^| `\([a-z0-9-]*\)` | .*/\1/p' "$source/CONTRIBUTING.md" | sort >"$work/got"
cmp -s "$work/want" "$work/got" ||
  { diff "$work/want" "$work/got"; fail "CONTRIBUTING.md's presets are not CMakePresets.json's"; }
echo "CONTRIBUTING.md names the $(wc -l <"$work/want") presets"
