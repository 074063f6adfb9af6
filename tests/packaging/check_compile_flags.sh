#!/bin/sh
# Checks that every source of the program under SOURCE_DIR/src was compiled
# with each FLAG, as the build's compile_commands.json records the commands
# it ran: the release programs' hardening, written out here rather than
# read from the build's own settings.
#
# usage: check_compile_flags.sh COMPILE_COMMANDS SOURCE_DIR FLAG...
set -u
. "$(dirname "$0")/../lib.sh"
commands=$1 source=$2
shift 2
python3 - "$commands" "$source/src/" "$@" <<'PY' || fail "a source lacks a flag"
import json, shlex, sys
commands, prefix, flags = sys.argv[1], sys.argv[2], sys.argv[3:]
entries = [e for e in json.load(open(commands)) if e["file"].startswith(prefix)]
if not entries:
    sys.exit("no source under " + prefix)
bad = 0
for entry in entries:
    words = shlex.split(entry.get("command", "")) or entry.get("arguments", [])
    for flag in flags:
        if flag not in words:
            print("FAIL: %s is compiled without %s" % (entry["file"], flag))
            bad = 1
sys.exit(bad)
PY
echo "$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$commands") commands; every source of the program has: $*"
