#!/bin/sh
# The Windows Installer package of a Windows build tree, under Wine's
# msiexec in PREFIX.
# - Made under this umask, in French under 027, and with its tools started
#   at several points of a second: the same bytes.
# - Its tables: the properties of the program, per machine (ALLUSERS=1),
#   Add/Remove Programs' entries (the home page HOMEPAGE, the contact
#   CONTACT and its mailto help link, no Modify), Windows Installer 2.0 the
#   least it asks for, the program a versioned file, and a 64-bit
#   package's component marked 64-bit (attribute 256), as its width BITS
#   says. A package of other contents (another contact address) has other
#   codes.
# - Installed on its own: the system Path gains the install folder once,
#   after all that it held, and a new cmd finds the program by name;
#   removed: Path as it was.
# - A lower version installed, this one over it: one entry under the
#   Uninstall key (with the install folder), its files in FOLDER of drive
#   C, Path holding the folder once, the program printing folder 36; the
#   lower version refused over it; the package of other contents installed
#   over it replaces the program; removed, with its files, folder, entry
#   and Path entry; a second removal told that the product is not
#   installed.
# - Installed into a folder of the user's choice, which an upgrade keeps.
# - Where the user had the folder on Path before, between other entries or
#   first: Path as it was after the install, an upgrade and the removal.
#   Over a package as versions before 1.6.0 made them (the lower version,
#   its Path entry unconditional, nothing in the registry): on Path once
#   after the upgrade, and off it after the removal.
# msiexec's status is the low byte of Windows's code under Wine: 1603 is
# 67, 1605 is 69. No package is installed, and Path is as the test found
# it, when it ends, however it ends.
#
# usage: check_msi.sh BUILD_DIR BITS VERSION EPOCH PREFIX FOLDER HOMEPAGE CONTACT -- WINE...
set -u
. "$(dirname "$0")/../lib.sh"
. "$(dirname "$0")/msi_prefix.sh"
build=$1 bits=$2 version=$3 epoch=$4 prefix=$5 folder=$6 homepage=$7 contact=$8
shift 8
case $bits in
32) component_attributes=0 ;;
64) component_attributes=256 ;;
*) echo "check_msi.sh: BITS is 32 or 64" >&2; exit 2 ;;
esac
require_double_dash "$@"
shift
msi_setup "$epoch"

# The package made twice, under umask 027 in French, and with its tools
# started late in a second: the same bytes.
same_bytes() {
  mkdir "$work/first" "$work/second" "$work/older"
  sh "$make_msi" "$build" "$work/first" || fail "make_msi.sh"
  (umask 027 && LC_ALL=fr_FR.UTF-8 sh "$make_msi" "$build" "$work/second") || fail "make_msi.sh under umask 027"
  package=$(ls "$work/first"/*.msi)
  cmp -s "$package" "$work/second/$(basename "$package")" ||
    fail "the package made under umask 027 in French differs"
  # wixl and msibuild started at several points of a second, late ones
  # among them: a clock that ran from the epoch would stamp those a second on.
  mkdir "$work/late"
  for tool in wixl msibuild; do
    cat >"$work/late/$tool" <<EOF
#!/bin/sh
ns=\$(date +%N | sed 's/^0*//')
sleep "\$(printf '0.%09d' \$(((FRACTION * 10000000 - \${ns:-0} + 1000000000) % 1000000000)))"
exec $(command -v $tool) "\$@"
EOF
    chmod 755 "$work/late/$tool"
  done
  for fraction in 10 50 90 97 99; do
    mkdir "$work/at$fraction"
    FRACTION=$fraction PATH="$work/late:$PATH" sh "$make_msi" "$build" "$work/at$fraction" ||
      fail "make_msi.sh at .$fraction of a second"
    cmp -s "$package" "$work/at$fraction/$(basename "$package")" ||
      fail "the package made at .$fraction of a second differs"
  done
}
same_bytes

sh "$make_msi" "$build" "$work/older" older || fail "make_msi.sh older"
older=$(ls "$work/older"/*.msi)
# The lower version as versions before 1.6.0 made it: the folder on Path
# by the program's own component, whatever Path held, and nothing kept in
# the registry.
cp "$older" "$work/before-1.6.0.msi" || exit 2
msibuild "$work/before-1.6.0.msi" \
  -q "UPDATE Environment SET Component_ = 'Program' WHERE Environment = 'Path'" \
  -q "DELETE FROM Registry WHERE Name = 'InstallDir'" \
  -q "DELETE FROM Registry WHERE Name = 'PathEntry'" \
  -q "DELETE FROM FeatureComponents WHERE Component_ = 'PathEntry'" \
  -q "DELETE FROM Component WHERE Component = 'PathEntry'" || fail "no package as made before 1.6.0"
[ -z "$(msiinfo export "$work/before-1.6.0.msi" Registry | tail -n +4)" ] ||
  fail "the package as made before 1.6.0 keeps a registry value"
# A build for another contact address, of the same length, so that the
# program is patched rather than built again: other contents, the version
# the same.
other_contact=$(printf '%s' "$contact" | tr a-y b-z)
mkdir -p "$work/other-build/msi" "$work/other"
for file in SHGetSpecialFolderLocation.exe SHGetSpecialFolderLocation-completion.ps1 \
  msi/SHGetSpecialFolderLocation.wxs release.description; do
  LC_ALL=C sed "s/$contact/$other_contact/g" "$build/$file" >"$work/other-build/$file" || exit 2
done
sh "$make_msi" "$work/other-build" "$work/other" || fail "make_msi.sh for another contact"
other=$(ls "$work/other"/*.msi)

property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
code=$(property "$package" ProductCode)
older_code=$(property "$older" ProductCode)
other_code=$(property "$other" ProductCode)
# The package's tables, and its codes beside those of the other packages.
tables() {
  [ "$(property "$package" ProductVersion)" = "$version" ] || fail "ProductVersion is $(property "$package" ProductVersion)"
  [ "$(property "$package" ProductName)" = "SHGetSpecialFolderLocation ($bits-bit)" ] ||
    fail "ProductName is $(property "$package" ProductName)"
  [ "$(property "$package" Manufacturer)" = "The SHGetSpecialFolderLocation authors" ] ||
    fail "Manufacturer is $(property "$package" Manufacturer)"
  for entry in "ALLUSERS 1" "ARPNOMODIFY 1" "ARPURLINFOABOUT $homepage" "ARPCONTACT $contact" \
    "ARPHELPLINK mailto:$contact"; do
    [ "$(property "$package" "${entry%% *}")" = "${entry#* }" ] ||
      fail "${entry%% *} is '$(property "$package" "${entry%% *}")', wanted '${entry#* }'"
  done
  [ "$(msiinfo suminfo "$package" | sed -n 's/^Version: \([0-9]*\).*/\1/p')" = 200 ] ||
    fail "the package asks for Windows Installer $(msiinfo suminfo "$package" | sed -n 's/^Version: //p')"
  # The program is versioned, by its version resource, with no hash row.
  table() { msiinfo export "$1" "$2" | tr -d '\r'; }
  [ "$(table "$package" File | awk -F '\t' '$1 == "Program" { print $5 }')" = "$version.0" ] ||
    fail "the program's File.Version is '$(table "$package" File | awk -F '\t' '$1 == "Program" { print $5 }')'"
  # Its language is its version resource's translation's, US English.
  [ "$(table "$package" File | awk -F '\t' '$1 == "Program" { print $6 }')" = 1033 ] ||
    fail "the program's File.Language is '$(table "$package" File | awk -F '\t' '$1 == "Program" { print $6 }')'"
  ! table "$package" MsiFileHash | grep -q "^Program	" || fail "the versioned program has a hash row"
  attributes=$(table "$package" Component | awk -F '\t' '$1 == "Program" { print $4 }')
  [ "$attributes" = "$component_attributes" ] ||
    fail "the $bits-bit component's attributes are $attributes, wanted $component_attributes"
  # No custom action runs without impersonation outside the script
  # (NoImpersonate, 2048, without InScript, 1024: ICE68).
  table "$package" CustomAction | tail -n +4 | while IFS='	' read -r action type _; do
    [ $((type & 3072)) -ne 2048 ] || fail "the custom action $action is NoImpersonate outside the script (type $type)"
  done || exit 1
  # The Path entry is written inside the install script, where a failed
  # install is rolled back.
  sequence() { table "$package" InstallExecuteSequence | awk -F '\t' -v action="$1" '$1 == action { print $3 }'; }
  initialize=$(sequence InstallInitialize) write=$(sequence WriteEnvironmentStrings) finalize=$(sequence InstallFinalize)
  [ -n "$write" ] && [ "$initialize" -lt "$write" ] && [ "$write" -lt "$finalize" ] ||
    fail "WriteEnvironmentStrings ($write) is not between InstallInitialize ($initialize) and InstallFinalize ($finalize)"
  revision() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
  [ "$(revision "$package")" != "$code" ] || fail "the package's PackageCode is its ProductCode"
  [ "$other_code" != "$code" ] || fail "the package of other contents has the same ProductCode"
  [ "$(revision "$other")" != "$(revision "$package")" ] ||
    fail "the package of other contents has the same PackageCode $(revision "$package")"
}
tables

msiexec() { # WANTED-STATUS ARG...
  want=$1
  shift
  (cd "$work" && "$@" >/dev/null 2>&1)
  got=$?
  [ "$got" -eq "$want" ] || fail "msiexec $*: status $got, wanted $want"
}
cp "$package" "$older" "$work/" || exit 2
cp "$other" "$work/other.msi" || exit 2
new=$(basename "$package") old=$(basename "$older")
installed=$prefix/drive_c/$folder
# The install folder as Windows names it, as Path and the Uninstall key
# hold it.
windows_folder=$(printf 'C:\\%s\\' "$folder" | tr / '\\')

# Neither is installed as the test starts or when it ends, however it ends,
# so that the prefix is left as it was found.
write_wrapper "$work/wine" "$@" || exit 2
remove_both() {
  for leftover in "$code" "$older_code" "$other_code"; do
    (cd "$work" && "$work/wine" msiexec /x "$leftover" /qn >/dev/null 2>&1)
  done
}
in_path() { system_path | tr ';' '\n' | grep -cxF "$windows_folder"; }
# Path's entries, a line each. Wine's msiexec leaves the separator of an
# entry that it took out, an upgrade's included: empty entries, which name
# no folder, are not counted.
path_entries() { printf '%s\n' "$1" | tr ';' '\n' | grep -v '^$'; }
# The Uninstall entry as Add/Remove Programs reads it.
uninstall_value() { # NAME
  for view in 64 32; do
    "$work/wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" \
      /v "$1" /reg:$view 2>/dev/null
  done | tr -d '\r' | sed -n "s/^ *$1  *REG_[A-Z_]*  *//p" | head -n 1
}
usage_contact() { "$@" "$installed/SHGetSpecialFolderLocation.exe" | tr -d '\r' | sed -n 's/^send bugs to <\(.*\)>$/\1/p'; }
remove_both
at_exit 'remove_both; restore_path'
save_path

installed_alone() {
  # Installed on its own: on Path, after all that it held, for a new cmd,
  # started elsewhere, which reads Path afresh; then removed.
  msiexec 0 "$@" msiexec /i "$new" /qn
  [ "$(system_path)" = "$path_before;$windows_folder" ] ||
    fail "after the install, Path is '$(system_path)', wanted '$path_before;$windows_folder'"
  out=$(cd "$work" && "$work/wine" cmd /c SHGetSpecialFolderLocation 36 2>&1 | tr -d '\r' | sed -n 2p)
  [ "$out" = 'C:\windows' ] || fail "cmd /c SHGetSpecialFolderLocation 36 gives '$out'"
  msiexec 0 "$@" msiexec /x "$new" /qn
  [ "$(path_entries "$(system_path)")" = "$(path_entries "$path_before")" ] ||
    fail "after msiexec /x, Path is '$(system_path)', wanted '$path_before'"
}

upgrade_over_older() {
  # Installed over the lower version, which it replaces.
  msiexec 0 "$@" msiexec /i "$old" /qn
  [ "$(in_path)" -eq 1 ] || fail "after the install of $old, Path holds $windows_folder $(in_path) times: $(system_path)"
  msiexec 0 "$@" msiexec /i "$new" /qn
  [ "$(path_entries "$(system_path)")" = "$(path_entries "$path_before;$windows_folder")" ] ||
    fail "after the upgrade, Path is '$(system_path)', wanted '$path_before;$windows_folder'"
  for file in SHGetSpecialFolderLocation.exe README.md LICENSE CHANGELOG.md SHGetSpecialFolderLocation-completion.ps1 NOTICES; do
    [ -f "$installed/$file" ] || fail "no $folder/$file"
  done
  [ "$(uninstall_entries "$code")" -eq 1 ] || fail "$(uninstall_entries "$code") Uninstall entries of $code, wanted 1"
  [ "$(uninstall_entries "$older_code")" -eq 0 ] || fail "the lower version's entry stayed"
  for entry in "URLInfoAbout $homepage" "Contact $contact" "HelpLink mailto:$contact" "NoModify 0x1" \
    "InstallLocation $windows_folder"; do
    [ "$(uninstall_value "${entry%% *}")" = "${entry#* }" ] ||
      fail "the Uninstall entry's ${entry%% *} is '$(uninstall_value "${entry%% *}")', wanted '${entry#* }'"
  done
  out=$("$@" "$installed/SHGetSpecialFolderLocation.exe" 36 | tr -d '\r' | sed -n 2p)
  [ "$out" = 'C:\windows' ] || fail "the installed program prints '$out' for 36"
  msiexec 67 "$@" msiexec /i "$old" /qn
}

other_contents() {
  # Other contents of the same version: an upgrade that replaces the program.
  msiexec 0 "$@" msiexec /i other.msi /qn
  [ "$(usage_contact "$@")" = "$other_contact" ] ||
    fail "after the package of other contents, the program names '$(usage_contact "$@")'"
  [ "$(uninstall_entries "$code")" -eq 0 ] || fail "the package of other contents left the first one's entry"
  [ "$(in_path)" -eq 1 ] || fail "after the package of other contents, Path holds $windows_folder $(in_path) times"
  msiexec 0 "$@" msiexec /x other.msi /qn
  [ ! -e "$installed" ] || fail "msiexec /x left $folder: $(ls -A "$installed")"
  [ "$(uninstall_entries "$other_code")" -eq 0 ] || fail "msiexec /x left the Uninstall entry"
  [ "$(path_entries "$(system_path)")" = "$(path_entries "$path_before")" ] ||
    fail "after msiexec /x, Path is '$(system_path)', wanted '$path_before'"
  msiexec 69 "$@" msiexec /x "$code" /qn
}

chosen_folder() {
  # Installed into a folder of the user's choice, which an upgrade keeps.
  chosen=$prefix/drive_c/Tools/SHGetSpecialFolderLocation
  msiexec 0 "$@" msiexec /i "$new" /qn 'INSTALLDIR=C:\Tools\SHGetSpecialFolderLocation'
  [ -f "$chosen/SHGetSpecialFolderLocation.exe" ] || fail "INSTALLDIR= did not install into C:\Tools"
  msiexec 0 "$@" msiexec /i other.msi /qn
  [ -f "$chosen/SHGetSpecialFolderLocation.exe" ] && [ ! -e "$installed" ] ||
    fail "the upgrade did not keep the program in C:\Tools"
  msiexec 0 "$@" msiexec /x other.msi /qn
  [ ! -e "$chosen" ] || fail "msiexec /x left C:\Tools\SHGetSpecialFolderLocation"
}

users_path_entry() {
  # The folder on Path before the install, as the user wrote it there
  # (first, between others, or last; with or without its backslash, in
  # other case, or through %ProgramFiles%), into the default folder or one
  # given (with or without its backslash): the package leaves Path as it
  # was, through an upgrade too, and its removal leaves the user's entry.
  # One spelling it does not find, a folder given without its backslash
  # against an entry without it, found again by the upgrade with it: the
  # upgrade adds its own entry beside the user's, and the removal takes
  # only that one away.
  set_path() {
    "$work/wine" reg add "$path_key" /v Path /t REG_EXPAND_SZ /d "$1" /f >/dev/null 2>&1 || fail "Path cannot be set"
  }
  bare=${windows_folder%\\}
  name=${bare##*\\}
  case $folder in
  "Program Files (x86)/"*) variable='%ProgramFiles(x86)%' ;;
  *) variable='%ProgramFiles%' ;;
  esac
  lower=$(printf '%s' "$windows_folder" | tr '[:upper:]' '[:lower:]')
  tools='C:\Tools\SHGetSpecialFolderLocation'
  # USER'S PATH|INSTALLDIR|PATH AFTER THE UPGRADE, when not the user's
  while IFS='|' read -r users given upgraded; do
    set_path "$users"
    msiexec 0 "$@" msiexec /i "$old" /qn ${given:+"INSTALLDIR=$given"}
    [ "$(system_path)" = "$users" ] || fail "the install over the user's '$users' made Path '$(system_path)'"
    msiexec 0 "$@" msiexec /i "$new" /qn
    [ "$(path_entries "$(system_path)")" = "$(path_entries "${upgraded:-$users}")" ] ||
      fail "the upgrade over the user's '$users' made Path '$(system_path)', wanted '${upgraded:-$users}'"
    msiexec 0 "$@" msiexec /x "$new" /qn
    [ "$(path_entries "$(system_path)")" = "$(path_entries "$users")" ] ||
      fail "the removal took the user's entry: Path '$users' is now '$(system_path)'"
  done <<ROWS
C:\\windows\\system32;$windows_folder;C:\\windows||
$windows_folder;$path_before||
$path_before;$bare||
C:\\windows\\system32;$lower;C:\\windows||
$variable\\$name\\;$path_before||
$path_before;$variable\\$name||
C:\\windows;$tools\\;C:\\windows\\system32|$tools|
$tools\\;$path_before|$tools\\|
$path_before;$tools|$tools|$path_before;$tools;$tools\\
ROWS
  set_path "$path_before"
}

over_before_1_6_0() {
  # Over a version before 1.6.0, which always put the folder on Path and
  # takes it off at its removal, and kept nothing in the registry: the
  # upgrade keeps the folder on Path.
  msiexec 0 "$@" msiexec /i before-1.6.0.msi /qn
  [ "$(in_path)" -eq 1 ] || fail "the package as made before 1.6.0 did not put the folder on Path"
  msiexec 0 "$@" msiexec /i "$new" /qn
  [ "$(in_path)" -eq 1 ] || fail "over a version before 1.6.0, Path holds $windows_folder $(in_path) times: $(system_path)"
  msiexec 0 "$@" msiexec /x "$new" /qn
  [ "$(path_entries "$(system_path)")" = "$(path_entries "$path_before")" ] ||
    fail "after msiexec /x, Path is '$(system_path)', wanted '$path_before'"
}

# Each scenario in turn, each given the Wine command.
for scenario in installed_alone upgrade_over_older other_contents chosen_folder users_path_entry \
  over_before_1_6_0; do
  "$scenario" "$@"
done
echo "$new: the same bytes twice; on Path for cmd, and off it again; installed over $old," \
  "refused the downgrade, replaced by other contents, removed, and kept in INSTALLDIR by an upgrade;" \
  "a user's Path entry of the folder left as it was, through an upgrade and the removal;" \
  "and kept on Path over a version before 1.6.0"
