# shellcheck shell=sh disable=SC2034,SC2154 # sets what its callers read, reads what they set
# What the tests that install Windows Installer packages into a Wine
# prefix share; sourced after tests/lib.sh, with "$work/wine" the script
# that runs Wine in that prefix (write_wrapper).
#   msi_setup EPOCH      makes $work, sets the packages' time
#                        (SOURCE_DATE_EPOCH, else EPOCH) and $make_msi,
#                        the script that makes a tree's package
#   system_path          the system Path as the registry holds it
#   save_path            keeps it (and its type) to restore, then sets a
#                        Path of the test's own, path_before: what an
#                        earlier run left there (one killed before its
#                        restore) cannot change what this run finds
#   restore_path         sets it back as save_path found it; nothing if
#                        save_path has not run
#   uninstall_entries C  how many entries product code C has under the
#                        Uninstall key, in the 64-bit and 32-bit views (a
#                        32-bit Windows has one view, which both name)
# Wine's msiexec takes an entry out of Path but leaves the separator that
# came with it, which Windows takes too; a test restores Path, on every
# exit, so that the next one finds it as the prefix had it.

msi_setup() {
  make_work
  : "${SOURCE_DATE_EPOCH:=$1}"
  export SOURCE_DATE_EPOCH
  make_msi=$(cd "$(dirname "$0")/../../packaging" && pwd)/make_msi.sh
}

path_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'

# reg query's line of Path: "    Path    TYPE    VALUE".
path_line() { "$work/wine" reg query "$path_key" /v Path 2>/dev/null | tr -d '\r' | grep '^ *Path  *REG_'; }
system_path() { path_line | sed 's/^ *Path  *REG_[A-Z_]*  *//'; }

path_type=
path_before='C:\windows\system32;C:\windows'
save_path() {
  line=$(path_line)
  path_found=$(printf '%s\n' "$line" | sed 's/^ *Path  *REG_[A-Z_]*  *//')
  path_type=$(printf '%s\n' "$line" | sed -n 's/^ *Path  *\(REG_[A-Z_]*\) .*/\1/p')
  [ -n "$path_type" ] || fail "the prefix has no system Path"
  "$work/wine" reg add "$path_key" /v Path /t REG_EXPAND_SZ /d "$path_before" /f >/dev/null 2>&1 ||
    fail "the system Path cannot be set"
  [ "$(system_path)" = "$path_before" ] || fail "the system Path set is '$(system_path)'"
}

restore_path() {
  [ -z "$path_type" ] ||
    "$work/wine" reg add "$path_key" /v Path /t "$path_type" /d "$path_found" /f >/dev/null 2>&1
}

uninstall_entries() {
  for view in 64 32; do
    "$work/wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:$view 2>/dev/null
  done | tr -d '\r' | sort -u | grep -cF "Uninstall\\$1"
}
