#!/bin/sh
# tools/presets on a tree of its own: "tested" lists the workflows that
# have a test step, in CMakePresets.json's order; "release" the presets
# that release/files names, in its order, once each, without "-" and
# comments; a preset that CMakePresets.json lacks stops it, and so does
# an unknown question.
#
# usage: check_presets.sh
set -u
. "$(dirname "$0")/lib.sh"
make_work
tree=$work/tree
mkdir -p "$tree/tools" "$tree/release" || exit 2
cp "$(dirname "$0")/../tools/presets" "$tree/tools/presets" || exit 2
cat >"$tree/CMakePresets.json" <<'JSON'
{
  "configurePresets": [{"name": "zeta"}, {"name": "alpha"}, {"name": "beta"}],
  "workflowPresets": [
    {"name": "zeta", "steps": [{"type": "configure"}, {"type": "build"}, {"type": "test"}]},
    {"name": "alpha", "steps": [{"type": "configure"}, {"type": "build"}]},
    {"name": "beta", "steps": [{"type": "configure"}, {"type": "test"}, {"type": "package"}]}
  ]
}
JSON
tab=$(printf '\t')
files() { # LINE...: release/files, a line each, fields tab-separated
  printf '%s\n' "$@" | sed "s/ /$tab/g" >"$tree/release/files"
}
# row WHY STATUS WANT QUESTION: what tools/presets QUESTION prints.
row() {
  sh "$tree/tools/presets" "$4" >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" = "$2" ] || { cat "$work/err"; fail "$1: status $got, not $2"; }
  [ "$(cat "$work/out")" = "$3" ] || fail "$1: printed '$(cat "$work/out")', not '$3'"
  echo "ok: $1"
}
files "# name kind platform arch bits preset for" "" \
  "z.tgz tarball linux x86_64 64 zeta users" \
  "LICENSE text - - - - users" \
  "b.zip zip windows x86 32 beta users" \
  "z.rpm rpm linux x86_64 64 zeta users"
row "the workflows with a test step, in their order" 0 "$(printf 'zeta\nbeta')" tested
row "release/files' presets in its order, once each" 0 "$(printf 'zeta\nbeta')" release
files "b.zip zip windows x86 32 gamma users"
row "a preset that CMakePresets.json lacks" 1 "" release
grep -q "names gamma, which CMakePresets.json has not" "$work/err" || fail "the unknown preset is not named"
row "an unknown question" 1 "" other
echo "ok: tools/presets lists the tested and the release presets"
