#!/bin/sh
# The Windows Installer package of a Windows build tree, under Wine's
# msiexec in PREFIX: made under this umask, in French under 027, and with
# its tools started at several points of a second, the same bytes; its
# properties those of the program; then a package of a lower version
# installed, this one installed over it, which replaces it
# and leaves one entry under the Uninstall key, its files in FOLDER of
# drive C and the program there printing folder 36; the lower version
# refused over it; removed, with its files, folder and entry; and a second
# removal told that the product is not installed. msiexec's status is the
# low byte of Windows's code under Wine: 1603 is 67, 1605 is 69.
#
# Its Add/Remove Programs entries: the home page HOMEPAGE, the contact
# CONTACT and its mailto help link, no Modify; and Windows Installer 2.0
# the least it asks for.
#
# usage: check_msi.sh BUILD_DIR VERSION EPOCH PREFIX FOLDER HOMEPAGE CONTACT -- WINE...
set -u
. "$(dirname "$0")/../lib.sh"
build=$1 version=$2 epoch=$3 prefix=$4 folder=$5 homepage=$6 contact=$7
shift 7
dashdash "$@"
shift
make_work
: "${SOURCE_DATE_EPOCH:=$epoch}"
export SOURCE_DATE_EPOCH
make_msi="$(dirname "$0")/../../packaging/make_msi.sh"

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
sh "$make_msi" "$build" "$work/older" older || fail "make_msi.sh older"
older=$(ls "$work/older"/*.msi)

property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
[ "$(property "$package" ProductVersion)" = "$version" ] || fail "ProductVersion is $(property "$package" ProductVersion)"
[ "$(property "$package" ProductName)" = SHGetSpecialFolderLocation ] || fail "ProductName"
[ "$(property "$package" Manufacturer)" = "The SHGetSpecialFolderLocation authors" ] ||
  fail "Manufacturer is $(property "$package" Manufacturer)"
for entry in "ARPNOMODIFY 1" "ARPURLINFOABOUT $homepage" "ARPCONTACT $contact" \
  "ARPHELPLINK mailto:$contact"; do
  [ "$(property "$package" "${entry%% *}")" = "${entry#* }" ] ||
    fail "${entry%% *} is '$(property "$package" "${entry%% *}")', wanted '${entry#* }'"
done
[ "$(msiinfo suminfo "$package" | sed -n 's/^Version: \([0-9]*\).*/\1/p')" = 200 ] ||
  fail "the package asks for Windows Installer $(msiinfo suminfo "$package" | sed -n 's/^Version: //p')"
code=$(property "$package" ProductCode)
older_code=$(property "$older" ProductCode)

msiexec() { # WANTED-STATUS ARG...
  want=$1
  shift
  (cd "$work" && "$@" >/dev/null 2>&1)
  got=$?
  [ "$got" -eq "$want" ] || fail "msiexec $*: status $got, wanted $want"
}
# The Uninstall entries of $entry_code, in the registry's 64-bit and 32-bit
# views; a 32-bit Windows has one view, which both name.
entries() {
  for view in 64 32; do
    "$@" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:$view 2>/dev/null
  done | tr -d '\r' | sort -u | grep -cF "Uninstall\\$entry_code"
}
cp "$package" "$older" "$work/" || exit 2
new=$(basename "$package") old=$(basename "$older")
installed=$prefix/drive_c/$folder

# Neither is installed as the test starts or when it ends, however it ends,
# so that the prefix is left as it was found.
write_wrapper "$work/wine" "$@" || exit 2
remove_both() {
  for leftover in "$code" "$older_code"; do
    (cd "$work" && "$work/wine" msiexec /x "$leftover" /qn >/dev/null 2>&1)
  done
}
remove_both
trap 'remove_both; rm -rf "$work"' EXIT
msiexec 0 "$@" msiexec /i "$old" /qn
msiexec 0 "$@" msiexec /i "$new" /qn
for file in SHGetSpecialFolderLocation.exe LICENSE CHANGELOG.md SHGetSpecialFolderLocation-completion.ps1; do
  [ -f "$installed/$file" ] || fail "no $folder/$file"
done
entry_code=$code
[ "$(entries "$@")" -eq 1 ] || fail "$(entries "$@") Uninstall entries of $code, wanted 1"
entry_code=$older_code
[ "$(entries "$@")" -eq 0 ] || fail "the lower version's entry stayed"
# The Uninstall entry as Add/Remove Programs reads it.
uninstall_value() { # NAME
  for view in 64 32; do
    "$work/wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" \
      /v "$1" /reg:$view 2>/dev/null
  done | tr -d '\r' | awk -v name="$1" '$1 == name { print $NF; exit }'
}
for entry in "URLInfoAbout $homepage" "Contact $contact" "HelpLink mailto:$contact" "NoModify 0x1"; do
  [ "$(uninstall_value "${entry%% *}")" = "${entry#* }" ] ||
    fail "the Uninstall entry's ${entry%% *} is '$(uninstall_value "${entry%% *}")', wanted '${entry#* }'"
done
out=$("$@" "$installed/SHGetSpecialFolderLocation.exe" 36 | tr -d '\r' | sed -n 2p)
[ "$out" = 'C:\windows' ] || fail "the installed program prints '$out' for 36"
msiexec 67 "$@" msiexec /i "$old" /qn
msiexec 0 "$@" msiexec /x "$new" /qn
[ ! -e "$installed" ] || fail "msiexec /x left $folder: $(ls -A "$installed")"
entry_code=$code
[ "$(entries "$@")" -eq 0 ] || fail "msiexec /x left the Uninstall entry"
msiexec 69 "$@" msiexec /x "$code" /qn
echo "$new: the same bytes twice; installed over $old, run, refused the downgrade, removed"
