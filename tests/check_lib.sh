#!/bin/sh
# The helpers of lib.sh, each in a script of its own that uses it: fail
# ends with status 1 and shows what it was given and the files named for
# it; require_double_dash wants --; quote_words gives the words back whole, quotes and
# spaces and all; write_wrapper's script passes its arguments on;
# path_without leaves out what it is told to; mount_namespace maps
# another user to root and says where it cannot; make_work
# and make_shared remove their folders; make_builder_folder hands a folder to
# nobody when root runs it, refuses to go on when setpriv cannot become
# nobody, and says so as root of a user namespace, where it cannot, and
# leaves nothing behind; the clean-up undoes what the helpers made, the
# last first, once, on exit, INT, TERM and HUP; failed_tests reads a ctest
# log.
#
# usage: check_lib.sh
set -u
lib=$(cd "$(dirname "$0")" && pwd)/lib.sh
# shellcheck source=lib.sh
. "$lib"
make_work
mkdir "$work/bin" "$work/tmp"
# This check's own verdict, not lib.sh's fail, which it checks.
wrong() {
  printf 'FAIL: %s\n' "$*"
  exit 1
}

# script NAME BODY: a script that sources lib.sh, then runs BODY.
script() { printf '. "%s"\n%s\n' "$lib" "$2" >"$work/$1.sh"; }
# row WHY STATUS WANT_OUT SCRIPT [ARG...]: the script, run with TMPDIR in
# the work folder, exits with STATUS and prints WANT_OUT.
row() {
  why=$1 want_status=$2 want_out=$3 name=$4
  shift 4
  out=$(TMPDIR=$work/tmp sh "$work/$name.sh" "$@" 2>&1)
  status=$?
  [ "$status" -eq "$want_status" ] || wrong "$why: status $status, wanted $want_status: $out"
  [ "$out" = "$want_out" ] || wrong "$why: printed '$out', wanted '$want_out'"
  echo "ok: $why"
}

printf 'what the file says\n' >"$work/shown"
printf 'a\tb\n' >"$work/bytes"
: >"$work/empty"
script fail 'dump_on_fail "$1" "$2" --bytes "$3"; fail "it broke:" "\\no escape"; echo "went on"'
row "fail ends the script with status 1, saying what and showing the files" 1 "FAIL: it broke: \\no escape
--- shown:
what the file says

--- bytes:
0000000   a  \\t   b  \\n
0000004" fail "$work/shown" "$work/empty" "$work/bytes"

script require_double_dash 'require_double_dash "$@"; echo "went on"'
row "require_double_dash goes on after --" 0 "went on" require_double_dash -- x
row "require_double_dash ends the script without --" 2 "require_double_dash.sh: no -- before the command" require_double_dash x
row "require_double_dash ends the script with no argument" 2 "require_double_dash.sh: no -- before the command" require_double_dash

script quote 'eval "set --$(quote_words "$@")"; printf "[%s]" "$@"'
row "quote_words keeps each word whole" 0 "[a b][it's][\$HOME][][*][\\n]" quote "a b" "it's" '$HOME' "" "*" '\n'
script wrapper 'write_wrapper "$TMPDIR/wrapper" printf "[%s]" "one word"; "$TMPDIR/wrapper" "it'"'"'s" "two words"'
row "write_wrapper's script runs the command and passes its arguments on" 0 "[one word][it's][two words]" wrapper

script work 'make_work; make_shared; echo "$work" >"$1"; echo "$shared" >>"$1"; test -d "$work" && test -d "$shared" && stat -c %a "$shared"'
row "make_work and make_shared make folders, make_shared's open to all" 0 755 work "$work/made"
while read -r made; do
  [ ! -e "$made" ] || wrong "$made is left after the script ended"
done <"$work/made"

# path_without, over a PATH of two folders: the first of each name, only
# programs, and none of those named, in a folder that every user can read
# whatever the umask.
mkdir "$work/path1" "$work/path2"
for program in path1/tool path1/git path2/tool path2/other path2/zsh; do
  printf '#!/bin/sh\necho %s\n' "$program" >"$work/$program"
done
chmod 755 "$work"/path1/* "$work"/path2/*
: >"$work/path2/data"
mkdir "$work/path2/folder"
script programs 'umask 077; PATH=$1:$PATH path_without "$2" git zsh; cd "$2" && for link in tool other git zsh data folder; do
  printf "%s:%s " "$link" "$(readlink "$link")"; done; [ -x ls ] && stat -c %a .'
row "path_without links the first of each program on PATH but those named" 0 \
  "tool:$work/path1/tool other:$work/path2/other git: zsh: data: folder: 755" programs "$work/path1:$work/path2" "$work/but"

# as_namespace_root, for a user other than root (a stand-in id says so),
# with a stand-in unshare that runs what it is given, and one that cannot.
mkdir "$work/user" "$work/no-namespace"
printf '#!/bin/sh\necho 4242\n' >"$work/user/id"
printf '#!/bin/sh\nwhile case $1 in --*) true ;; *) false ;; esac; do shift; done\nexec "$@"\n' \
  >"$work/user/unshare"
cp "$work/user/id" "$work/no-namespace/id"
printf '#!/bin/sh\nexit 1\n' >"$work/no-namespace/unshare"
chmod 755 "$work/user/"* "$work/no-namespace/"*
script namespace 'PATH=$FAKES:$PATH; as_namespace_root "what it checks" --mount -- "$@"; echo "ran with $* ${TOOL_USER_NAMESPACE-}"'
export FAKES="$work/user"
row "as_namespace_root runs the script again in a user namespace" 0 "ran with a b yes" namespace a b
FAKES=$work/no-namespace
row "as_namespace_root skips where no namespace can be made" 77 \
  "SKIP: no user namespace can be made here: what it checks" namespace a b
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod 755 "$work/bin/id"
FAKES=$work/bin
row "as_namespace_root goes on as root" 0 "ran with a b " namespace a b
rm "$work/bin/id"

# mount_namespace, with the same stand-ins: root of a user namespace too
# for another user, a mount namespace alone for root, and 1 where none can
# be made.
script mount 'PATH=$FAKES:$PATH; mount_namespace; status=$?; echo "$status ${in_mount_namespace-}"'
FAKES=$work/user
row "mount_namespace maps another user to root" 0 "0 unshare --map-root-user --mount" mount
FAKES=$work/no-namespace
row "mount_namespace returns 1 where none can be made" 0 "1 unshare --map-root-user --mount" mount
cp "$work/no-namespace/unshare" "$work/bin/unshare"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod 755 "$work/bin/id"
FAKES=$work/bin
row "mount_namespace gives root a mount namespace alone" 0 "1 unshare --mount" mount
rm "$work/bin/id" "$work/bin/unshare"

# throwaway_gpg_key: a key that signs, in a home of its own, which is gone
# when the script ends (its agent ends with it: gpg-agent leaves once its
# socket goes).
script gpgkey 'make_shared; throwaway_gpg_key; echo "$GNUPGHOME" >"$1"; echo x >"$shared/signed" &&
  gpg --batch --local-user "$gpg_key" --detach-sign "$shared/signed" &&
  gpg --batch --verify "$shared/signed.sig" "$shared/signed" 2>/dev/null && echo "signed by a key of ${#gpg_key} digits"'
row "throwaway_gpg_key makes a key that signs" 0 "signed by a key of 40 digits" gpgkey "$work/gpghome"
home=$(cat "$work/gpghome")
[ ! -e "$home" ] || wrong "throwaway_gpg_key left $home"

# What make_builder_folder hands out, and that nothing of it is left.
namespace_theirs="not checked: as another user: root of a user namespace has no other user to be"
script theirs 'make_shared; make_builder_folder; echo "$shared" >"$1"; as_builder '"'"'echo "$(id -u) $(umask) $(stat -c %u:%a .)" && mkdir -p a/b && : >a/b/c && chmod 0 a'"'"''
if [ "$(id -u)" -eq 0 ] && nobody_is_mapped; then
  nobody=$(id -u nobody)
  row "make_builder_folder hands nobody a folder of its own, under umask 027" 0 "$nobody 0027 $nobody:700" \
    theirs "$work/made"
  # A setpriv that cannot become another user.
  printf '#!/bin/sh\nexit 1\n' >"$work/bin/setpriv"
  chmod 755 "$work/bin/setpriv"
  script cannot 'make_shared; PATH=$1:$PATH; make_builder_folder; echo "went on"'
  row "make_builder_folder stops when setpriv cannot become nobody" 1 "FAIL: setpriv cannot run as nobody" \
    cannot "$work/bin"
elif [ "$(id -u)" -eq 0 ]; then
  row "make_builder_folder as root of a user namespace says it cannot play nobody" 0 "$namespace_theirs
0 0027 0:700" theirs "$work/made"
else
  row "make_builder_folder gives this user a folder of its own" 0 "$(id -u) 0027 $(id -u):700" theirs "$work/made"
fi
shared=$(cat "$work/made")
[ ! -e "$shared" ] || wrong "make_builder_folder left $shared"

# copy_to_builder: the sources alone, as a source tarball lists them (no
# git needed), not a build tree nor a key that lies beside them.
tree=$work/tree
mkdir -p "$tree/packaging" "$tree/build" || exit 2
cp "$(dirname "$lib")/../packaging/source_files.sh" "$(dirname "$lib")/../packaging/source_commit.sh" \
  "$tree/packaging/" || exit 2
echo a >"$tree/a.txt" && echo made >"$tree/build/made" || exit 2
printf '%s\n' a.txt packaging/source_commit.sh packaging/source_files packaging/source_files.sh \
  >"$tree/packaging/source_files" || exit 2
(umask 077 && echo secret >"$tree/key.pem") || exit 2
script copy 'make_shared; make_builder_folder >/dev/null; copy_to_builder "$1" src &&
  as_builder "cd src && find . -type f | LC_ALL=C sort"'
row "copy_to_builder copies the listed sources and no other file" 0 "./a.txt
./packaging/source_commit.sh
./packaging/source_files
./packaging/source_files.sh" copy "$tree"

# shared_folders, beside a folder of their own and a link to $shared that
# the other user (this one, where there is none to be) names as
# make_shared names its folders: $shared is listed, the link never, and
# their folder only where it is this user's.
cat >"$work/listing-body" <<'BODY'
make_shared
make_builder_folder >/dev/null
made=$(as_builder 'folder=$(mktemp -d "$1XXXXXX") && link=$(mktemp -u "$1XXXXXX") && ln -s "$2" "$link" &&
  echo "$folder $link"' "$shared_prefix" "$shared") || exit 2
folder=${made% *} link=${made#* }
at_exit "as_builder 'rm -f \"\$1\" && rmdir \"\$2\"'$(quote_words "$link" "$folder")"
for path in "$shared" "$folder" "$link"; do
  if shared_folders | grep -qxF "$path"; then echo listed; else echo "not listed"; fi
done
BODY
script listing "$(cat "$work/listing-body")"
if [ "$(id -u)" -eq 0 ] && nobody_is_mapped; then
  row "shared_folders lists root's shared folder, not nobody's, nor a link" 0 "listed
not listed
not listed" listing
else
  row "shared_folders lists this user's shared folders, not a link" 0 "listed
listed
not listed" listing
fi
# And in a user namespace of this check's own, where only this user is
# mapped, for whoever runs it.
if unshare --user --map-root-user true 2>/dev/null; then
  out=$(TMPDIR=$work/tmp unshare --user --map-root-user sh "$work/theirs.sh" "$work/made" 2>&1)
  [ "$out" = "$namespace_theirs
0 0027 0:700" ] || wrong "make_builder_folder as root of a user namespace printed '$out'"
  shared=$(cat "$work/made")
  [ ! -e "$shared" ] || wrong "make_builder_folder left $shared in a user namespace"
  echo "ok: make_builder_folder as root of a user namespace says it cannot play nobody"
else
  echo "not checked: make_builder_folder as root of a user namespace: none can be made here"
fi

# What a failed row of the clean-up's below leaves is removed as the
# clean-up would: the agent ended, their folder made this user's and
# closed before it is emptied.
remove_left() {
  while read -r made; do
    [ -d "$made" ] || continue
    [ ! -d "$made/gnupg" ] || gpgconf --homedir "$made/gnupg" --kill gpg-agent 2>/dev/null
    if [ -d "$made/theirs" ]; then
      chown -h "$(id -u)" "$made/theirs" && chmod 700 "$made/theirs" || continue
    fi
    chmod -R u+rwx "$made" && rm -rf "$made"
  done <"$work/made"
}
at_exit 'remove_left'

# The clean-up: what each helper made goes, the last made first, on exit
# and on INT, TERM and HUP, after which the script ends by that signal. A
# step of the script's own, added before the helpers, runs after theirs
# and says what it finds: no agent of the key's home, their folder
# emptied (which root could not do by name), no $work, and $shared still
# there. The signals' default actions are restored for the script, as a
# shell that started it in the background may have left them ignored.
cat >"$work/cleanup-body" <<'BODY'
agent() {
  grep -las gpg-agent /proc/[0-9]*/cmdline | while read -r cmdline; do
    { tr '\0' ' ' <"$cmdline"; } 2>/dev/null
    echo
  done | grep -q "^gpg-agent .*$GNUPGHOME"
}
after() {
  tries=0
  while agent && [ "$tries" -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
  ! agent || echo "gpg-agent left running"
  [ -z "$(ls -A "$theirs" 2>/dev/null)" ] || echo "their folder not emptied"
  [ ! -e "$work" ] || echo "\$work left"
  [ -d "$shared" ] || echo "\$shared gone first"
  echo "cleaned up"
}
exec >"$3" 2>&1
make_shared
echo "$shared" >"$1"
at_exit after
make_builder_folder >/dev/null
as_builder 'mkdir -p a/b && : >a/b/c && chmod 0 a'
throwaway_gpg_key
make_work
echo "$work" >>"$1"
at_exit 'echo "once"'
case $2 in
exit) exit 3 ;;
*) kill -"$2" $$ ;;
esac
echo "went on"
BODY
script cleanup "$(cat "$work/cleanup-body")"
for ending in exit:3 TERM:143 INT:130 HUP:129; do
  signal=${ending%:*}
  # In a subshell of its own, which reports the signal to no one; the
  # script writes its output into a file itself.
  (
    TMPDIR=$work/tmp env --default-signal=INT,TERM,HUP timeout -k 5 30 \
      sh "$work/cleanup.sh" "$work/made" "$signal" "$work/out"
    echo $? >"$work/status"
  ) 2>/dev/null
  status=$(cat "$work/status") out=$(cat "$work/out")
  [ "$status" -eq "${ending#*:}" ] && [ "$out" = "once
cleaned up" ] || wrong "the clean-up on $signal: status $status, printed '$out'"
  while read -r made; do
    [ ! -e "$made" ] || wrong "$made is left after $signal"
  done <"$work/made"
  echo "ok: the clean-up runs once, the last made first, on $signal"
done

# failed_tests, on a log of ctest's, names the failed tests alone, not a
# line of a test's own output that looks like one of the list's.
cat >"$work/ctest.log" <<'LOG'
 1/3 Test  #1: unit.count ...   Passed    0.01 sec
  7 - seven (counted)
 2/3 Test  #2: docs.cmd_example ...***Failed    1.00 sec
The following tests FAILED:
	  2 - docs.cmd_example (Failed)
	 13 - machinery.lib (Timeout)
Errors while running CTest
LOG
script failed 'failed_tests "$1"'
row "failed_tests names the failed tests of a ctest log" 0 "docs.cmd_example machinery.lib" failed "$work/ctest.log"
echo "lib.sh's helpers do what its header says"
