#!/bin/sh
# The folder contract on real folders: a folder is given only when it is
# there, unless 0x4000 asks for no check; 0x8000 makes it and the missing
# folders on its way, private to the user or, for the folders all users
# share, readable by all, whatever the umask, and never through a file or
# a link. A line feed in a path gives an empty path line, and nothing is
# made.
#
# Each case is a function case_NAME, run in a fixture folder made anew for
# it, whose home is ./home: it sets the folder up, runs the program with
# lookup, and says what it wants with prints, modes and afterwards. A case
# whose name ends in _umask takes the umask as its argument; one whose name
# ends in _other_user (before any _umask) runs the program as another user
# when root runs this, and may call other_user. CMake makes a test of each
# (acceptance.contract.NAME).
#
# usage: contract_cases.sh NAME DIR -- [EMULATOR...] PROGRAM
set -u
. "$(dirname "$0")/../lib.sh"
name=$1 dir=$2
shift 2
require_double_dash "$@"
shift
function=case_$name
case $name in *_umask_[0-7][0-7][0-7]) function=case_${name%_*} ;; esac
as_other_user=no
case $function in *_other_user | *_other_user_umask) as_other_user=yes ;; esac
# Root's rights would hide what such a case checks, so run by root the
# whole case runs again as nobody, in a folder of nobody's own that root
# fills from its pipes (the build tree may lie in a folder that only its
# owner enters, a checkout in /root) and never acts in: the folders that
# the case opens to the other user are then nobody's, not root's.
if [ "$(id -u)" -eq 0 ] && [ "$as_other_user" = yes ]; then
  make_shared
  make_builder_folder
  here=$(dirname "$0")
  as_builder 'mkdir acceptance tmp' || exit 2
  as_builder 'cat >lib.sh' <"$here/../lib.sh" || exit 2
  as_builder 'cat >acceptance/contract_cases.sh' <"$0" || exit 2
  n=$#
  for word; do
    n=$((n - 1))
    if [ "$n" -eq 0 ]; then
      as_builder 'cat >program && chmod 755 program' <"$word" || exit 2
      word=$theirs/program
    fi
    set -- "$@" "$word"
  done
  shift $(($# / 2))
  as_builder 'name=$1 && shift && TMPDIR=$PWD/tmp exec sh acceptance/contract_cases.sh "$name" "$PWD/fixture" -- "$@"' "$name" "$@"
  exit
fi
make_work
bin=$work
# The program by one name.
write_wrapper "$bin/program" "$@"

dump_on_fail --bytes "$work/out" --text "$work/err"

# A case that root's rights would hide runs as another user: run by root,
# this script runs it again as nobody (above).
other_user() {
  [ "$as_other_user" = yes ] || fail "$function runs as another user: end its name in _other_user"
}

# The program's umask, not that of the checks around it.
mask=
under_umask() { mask=$1; }

# lookup ID [VARIABLE=VALUE...]: runs the program on ID with only HOME and
# the variables given; it must exit with 0 and write nothing on standard
# error.
lookup() {
  id=$1
  shift
  (
    [ -z "$mask" ] || umask "$mask"
    exec env -i HOME="$dir/home" "$@" "$bin/program" "$id"
  ) >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 0 ] || fail "$id: exit status $status"
  [ ! -s "$work/err" ] || fail "$id: standard error: $(head -c 500 "$work/err")"
}

# prints [LINE...]: the output is exactly these lines; none, no output.
prints() {
  if [ $# -eq 0 ]; then : >"$work/want"; else printf '%s\n' "$@" >"$work/want"; fi
  cmp -s "$work/want" "$work/out" ||
    { echo "--- wanted:"; od -c "$work/want" | head -n 20; fail "the output differs"; }
}

# modes MODE PATH...: each path has that mode, in octal as stat gives it.
modes() {
  want=$1
  shift
  for path; do
    got=$(stat -c %a "$path" 2>/dev/null) || fail "no $path"
    [ "$got" = "$want" ] || fail "$path has mode $got, wanted $want"
  done
}

# afterwards COMMAND...: once the program has run, the command succeeds.
afterwards() { "$@" || fail "afterwards, not so: $*"; }
home_is_empty() { [ -z "$(ls -A home)" ]; }

docs=$dir/home/Documents

case_missing() { mkdir home; lookup 5; prints; afterwards home_is_empty; }
case_there() { mkdir -p home/Documents; lookup 5; prints CSIDL_PERSONAL "$docs"; }
case_dont_verify() { mkdir home; lookup 0x4005; prints "" "$docs"; afterwards home_is_empty; }
case_create() { mkdir home; lookup 0x8005; prints "" "$docs"; modes 700 home/Documents; }
case_create_and_dont_verify() {
  mkdir home; lookup 0xC005; prints "" "$docs"; modes 700 home/Documents
}
case_create_there() {
  mkdir -p home/Documents; chmod 755 home/Documents
  lookup 0x8005; prints "" "$docs"; modes 755 home/Documents
}
case_create_nested_bases() {
  mkdir home; lookup 0x801C; prints "" "$dir/home/.local/share"
  modes 700 home/.local home/.local/share
}
case_create_file_in_the_way() {
  mkdir home; touch home/.local; lookup 0x801C; prints; afterwards test -f home/.local
}
case_file_where_the_folder_is() {
  mkdir home; touch home/Documents; lookup 5; prints; afterwards test -f home/Documents
}
case_create_file_where_the_folder_is() {
  mkdir home; touch home/Documents; lookup 0x8005; prints; afterwards test -f home/Documents
}
case_dangling_link() { mkdir home; ln -s ../nowhere home/Documents; lookup 5; prints; }
case_create_dangling_link() {
  mkdir home; ln -s ../nowhere home/Documents; lookup 0x8005; prints
  afterwards test -L home/Documents; afterwards test ! -e nowhere
}
case_link_to_a_folder() {
  mkdir home real; ln -s ../real home/Documents
  lookup 5; prints CSIDL_PERSONAL "$docs"; afterwards test -L home/Documents
}
case_create_without_permission_other_user() {
  mkdir home; chmod 555 home; other_user
  lookup 0x8005; prints; afterwards home_is_empty
}
case_virtual_folder_with_flags() { mkdir home; lookup 0xC00A; prints "" ""; afterwards home_is_empty; }
case_missing_home() { lookup 40; prints; afterwards test ! -e home; }
case_create_home() { lookup 0x8028; prints "" "$dir/home"; modes 700 home; }
case_create_through_a_link_on_the_way() {
  mkdir home real; ln -s ../real home/.local
  lookup 0x801C; prints "" "$dir/home/.local/share"
  afterwards test -L home/.local; modes 700 real/share
}

# The system folders: the first entry of the search path that has it.
case_system_first_that_has_it() {
  mkdir -p home a b/applications c/applications
  lookup 22 XDG_DATA_DIRS="rel:$dir/a:$dir/b:$dir/c"
  prints CSIDL_COMMON_STARTMENU "$dir/b/applications"
}
case_system_none_has_it() {
  mkdir -p home a b; lookup 22 XDG_DATA_DIRS="$dir/a:$dir/b"; prints
  afterwards test ! -e a/applications
}
case_system_dont_verify() {
  mkdir -p home a b/applications; lookup 0x4016 XDG_DATA_DIRS="$dir/a:$dir/b"
  prints "" "$dir/a/applications"; afterwards test ! -e a/applications
}
case_system_create_in_the_first() {
  mkdir -p home b; lookup 0x8016 XDG_DATA_DIRS="$dir/a:$dir/b"
  prints "" "$dir/a/applications"; modes 755 a a/applications
}
case_system_create_first_entry_a_file() {
  mkdir home; touch f; lookup 0x8016 XDG_DATA_DIRS="$dir/f"; prints; afterwards test -f f
}
case_system_entry_too_long() {
  mkdir -p home found/applications
  long=$(printf '%5000s' '' | tr ' ' e)
  lookup 0x17 XDG_DATA_DIRS="/$long:$dir/found"
  prints CSIDL_COMMON_PROGRAMS "$dir/found/applications"
}

# Modes whatever the umask: the user's own folders 0700, the folders that
# all users share 0755, each with the missing folders made on its way; as
# another user too, who could not open a folder the umask had closed.
case_create_nested_bases_umask() {
  mkdir home; under_umask "$1"; lookup 0x801C; prints "" "$dir/home/.local/share"
  modes 700 home/.local home/.local/share
}
case_create_system_folder_umask() {
  mkdir home; under_umask "$1"; lookup 0x8017 XDG_DATA_DIRS="$dir/x/share"
  prints "" "$dir/x/share/applications"; modes 755 x x/share x/share/applications
}
case_create_public_umask() {
  under_umask "$1"; lookup 0x802E; prints "" "$dir/home/Public"
  modes 700 home; modes 755 home/Public
}
case_create_public_below_the_data_home_umask() {
  mkdir -p home/.config
  echo 'XDG_PUBLICSHARE_DIR="$HOME/.local/share/Public"' >home/.config/user-dirs.dirs
  under_umask "$1"; lookup 0x802E; prints "" "$dir/home/.local/share/Public"
  modes 700 home/.local home/.local/share; modes 755 home/.local/share/Public
}
# Public set to the home itself, as xdg-user-dirs switches a folder off:
# the home it makes stays private, spelt with a slash after or with "..".
case_create_public_that_is_the_home_umask() {
  mkdir cfg; echo 'XDG_PUBLICSHARE_DIR="$HOME/"' >cfg/user-dirs.dirs
  under_umask "$1"; lookup 0x802E XDG_CONFIG_HOME="$dir/cfg"; prints "" "$dir/home"; modes 700 home
}
case_create_system_dir_that_is_the_home_umask() {
  mkdir x; under_umask "$1"; lookup 0x8023 XDG_DATA_DIRS="$dir/x/../home"
  prints "" "$dir/x/../home"; modes 700 home
}
# A user-dirs.dirs behind a folder that the user may not search cannot be
# looked up: it may set the folder elsewhere, so the path line is empty,
# never the default, which is there.
case_user_dirs_behind_a_closed_folder_other_user() {
  mkdir -p home/Documents home/Papers home/config/closed
  echo 'XDG_DOCUMENTS_DIR="$HOME/Papers"' >home/config/closed/user-dirs.dirs
  chmod 0 home/config/closed; other_user
  lookup 5 XDG_CONFIG_HOME="$dir/home/config/closed"; chmod 755 home/config/closed
  prints CSIDL_PERSONAL ""
}
# A system dir in the home, as flatpak puts its exports in XDG_DATA_DIRS:
# the home and the way inside it private, the folder itself shared.
case_create_system_data_in_the_home_umask() {
  under_umask "$1"
  lookup 0x8017 XDG_DATA_DIRS="$dir/home/.local/share/flatpak/exports/share"
  prints "" "$dir/home/.local/share/flatpak/exports/share/applications"
  modes 700 home home/.local home/.local/share home/.local/share/flatpak \
    home/.local/share/flatpak/exports home/.local/share/flatpak/exports/share
  modes 755 home/.local/share/flatpak/exports/share/applications
}
case_create_system_config_in_the_home_umask() {
  under_umask "$1"; lookup 0x8018 XDG_CONFIG_DIRS="$dir/home/.config/system"
  prints "" "$dir/home/.config/system/autostart"
  modes 700 home home/.config home/.config/system; modes 755 home/.config/system/autostart
}
# A folder with no read right can still be made into: the walk opens it
# only to name it.
case_create_in_a_folder_without_read_right_other_user() {
  mkdir home; chmod 333 home; other_user
  lookup 0x8005; prints "" "$docs"; modes 700 home/Documents; chmod 755 home
}
case_create_other_user_umask() {
  mkdir home; chmod 777 home; other_user; under_umask "$1"
  lookup 0x8005; prints "" "$docs"; modes 700 home/Documents
}

# A line feed in a path would split it across the two lines: the folder is
# located with an empty path line, and nothing is made. The fixture holds
# only base and etc afterwards.
line_feed_case() { # VARIABLE ID LINE...
  variable=$1 id=$2
  shift 2
  mkdir -p base etc/Documents etc/fonts
  lookup "$id" "$variable=$dir/base
$dir/etc"
  prints "$@"
  # shellcheck disable=SC2012 # the names are the test's own
  afterwards test "$(ls -A | tr '\n' ' ')" = 'base etc '
}
case_line_feed_in_HOME() { line_feed_case HOME 0x14 CSIDL_FONTS ""; }
case_line_feed_in_HOME_create() { line_feed_case HOME 0x8014 "" ""; }
case_line_feed_in_XDG_DATA_HOME() { line_feed_case XDG_DATA_HOME 0x14 CSIDL_FONTS ""; }
case_line_feed_in_XDG_DATA_HOME_create() { line_feed_case XDG_DATA_HOME 0x8014 "" ""; }

# The user-dirs.dirs that a config home's name with a line feed holds is
# read all the same: the name is opened, never printed.
case_line_feed_in_XDG_CONFIG_HOME() {
  mkdir -p home/Documents elsewhere "c
fg"
  echo "XDG_DOCUMENTS_DIR=\"$dir/elsewhere\"" >"c
fg/user-dirs.dirs"
  lookup 5 XDG_CONFIG_HOME="$dir/c
fg"
  prints CSIDL_PERSONAL "$dir/elsewhere"
}
# A config home too long to name user-dirs.dirs: what the file sets is not
# known, so the folder is located with an empty path line, never given its
# default.
case_config_home_too_long() {
  mkdir -p home/Documents
  long=$(printf '%5000s' '' | tr ' ' c)
  lookup 5 XDG_CONFIG_HOME="/$long"; prints CSIDL_PERSONAL ""
}

[ ! -d "$dir" ] || chmod -R u+rwx "$dir" 2>/dev/null
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 2
case $name in
*_umask_[0-7][0-7][0-7]) "case_${name%_*}" "${name##*_}" ;;
*) "case_$name" ;;
esac
exit 0
