#!/bin/sh
# The x64 and x86 Windows Installer packages stand side by side in a 64-bit
# Wine prefix: their UpgradeCodes and ProductCodes differ, and with both
# installed, each has its entry under the Uninstall key and its program in
# its own Program Files. Neither is installed, and Path is as the test
# found it, when it ends, however it ends.
#
# usage: check_msi_side_by_side.sh X64_BUILD_DIR X86_BUILD_DIR EPOCH PREFIX NAME -- WINE...
set -u
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/msi_prefix.sh"
x64_build=$1 x86_build=$2 epoch=$3 prefix=$4 name=$5
shift 5
require_double_dash "$@"
shift
msi_setup "$epoch"
for build in "$x64_build" "$x86_build"; do
  sh "$make_msi" "$build" "$work" || fail "make_msi.sh in $build"
done
property() { msiinfo export "$work"/*-"$1".msi Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
for code in UpgradeCode ProductCode; do
  [ "$(property x64 "$code")" != "$(property x86 "$code")" ] ||
    fail "the x64 and x86 packages share their $code $(property x64 "$code")"
done
# Add/Remove Programs tells them apart by name.
[ "$(property x64 ProductName)" = "$name (64-bit)" ] && [ "$(property x86 ProductName)" = "$name (32-bit)" ] ||
  fail "the packages are named '$(property x64 ProductName)' and '$(property x86 ProductName)'"

write_wrapper "$work/wine" "$@" || exit 2
remove_both() {
  for width in x64 x86; do
    (cd "$work" && "$work/wine" msiexec /x "$(property "$width" ProductCode)" /qn >/dev/null 2>&1)
  done
}
remove_both
at_exit 'remove_both; restore_path'
save_path
for width in x64 x86; do
  (cd "$work" && "$work/wine" msiexec /i "$(basename "$work"/*-"$width".msi)" /qn >/dev/null 2>&1) ||
    fail "msiexec /i of the $width package"
done
for width in x64 x86; do
  found=$(uninstall_entries "$(property "$width" ProductCode)")
  [ "$found" -eq 1 ] || fail "with both installed, the $width package has $found Uninstall entries"
done
for folder in "Program Files" "Program Files (x86)"; do
  [ -f "$prefix/drive_c/$folder/$name/$name.exe" ] || fail "with both installed, no $folder/$name/$name.exe"
done
echo "the x64 and x86 packages have codes of their own and install side by side"
