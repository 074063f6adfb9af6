# shellcheck shell=sh disable=SC2034 # sets what its callers read
# What the test scripts share, sourced by each that needs it:
#   fail MESSAGE...  says FAIL: MESSAGE, shows the files that dump_on_fail
#                    named, and ends the script with status 1
#   dump_on_fail [--bytes] FILE... [--text FILE...]
#                    names files that fail shows when not empty: as text,
#                    or byte by byte (od -c) after --bytes
#   at_exit COMMAND  adds COMMAND to the script's clean-up, which runs
#                    once, the last added first, when the script exits or
#                    is sent INT, TERM or HUP; each helper below that makes
#                    something adds its undoing there
#   make_work        sets $work, a folder of the script's own that goes in
#                    the clean-up
#   make_shared      sets $shared, the same but one that every user can
#                    reach: in /tmp, since the build tree, where TMPDIR
#                    points, may lie in a folder that only its owner
#                    enters (a checkout in /root); the check of
#                    tools/test's leftovers, which must see no other
#                    test's, names a folder of its own instead
#                    (TOOL_SHARED_PREFIX)
#   shared_folders   the folders of make_shared that this user has now,
#                    a line each: no other user's, and no link
#   require_double_dash "$@"
#                    ends the script with status 2 unless the next
#                    argument is --, which the caller then shifts away
#   make_builder_folder
#                    sets $theirs, a folder in $shared (make_shared
#                    first), another user's when root runs the script
#                    (nobody), else this user's own; as root of a user
#                    namespace, where setpriv cannot become nobody, this
#                    user's own, and says so. It sets $builder to that
#                    user's name and $as to the command that runs its
#                    arguments as that user (empty for this user); the
#                    clean-up empties and removes the folder
#   failed_tests LOG the tests that a ctest log lists as failed
#   as_builder SCRIPT [ARG...]
#                    runs sh -c SCRIPT as that user in $theirs, under
#                    umask 027, the ARGs as $1 and on
#   source_archive TREE
#                    writes a tar archive of the sources of the work tree
#                    TREE (packaging/source_files.sh: what git tracks, or
#                    what the source tarball listed), with git's history:
#                    no build tree, and no other file that lies in TREE
#   copy_to_builder TREE DIR
#                    copies that archive's files into DIR of $theirs,
#                    through a pipe
#   quote_words WORD...      the words as a shell command line
#   write_wrapper FILE COMMAND...  a script FILE that runs COMMAND
#   path_without DIR NAME...
#                    makes DIR (0755), a folder of links to every
#                    program on PATH but the NAMEs, the first of each name,
#                    to stand as the whole PATH of a machine without them
#   throwaway_gpg_key  makes an OpenPGP key in a GNUPGHOME of its own in
#                    $shared (make_shared first: a short path for the
#                    agent's sockets), exported, and sets $gpg_key to its
#                    fingerprint; the clean-up ends its agent
#   as_namespace_root WHAT [UNSHARE_OPTION...] -- ARG...
#                    run by a user other than root, runs this script again,
#                    with the ARGs, as root of a user namespace of its own
#                    (and the unshare options given: --mount), with
#                    TOOL_USER_NAMESPACE=yes; where none can be made, says
#                    that WHAT is not checked (SKIP, status 77). Run by
#                    root, or in that namespace, it returns.
#   mount_namespace  sets $in_mount_namespace, the command that runs its
#                    arguments in a mount namespace of their own: as root
#                    of a user namespace too, for a user other than root;
#                    returns 1 where none can be made

# Debian keeps the system programs that some tests run (chroot and the
# like) in sbin, which an ordinary user's login PATH lacks: the tests look
# there too, after whatever PATH names.
case ":$PATH:" in *:/usr/sbin:*) ;; *) PATH=$PATH:/usr/sbin ;; esac
case ":$PATH:" in *:/sbin:*) ;; *) PATH=$PATH:/sbin ;; esac
export PATH

# The clean-up, one command a line, the newest first. A signal ends the
# script by that signal once the clean-up has run.
cleanups=
at_exit() {
  cleanups="{ $1
} || :
$cleanups"
}
clean_up() {
  trap - EXIT INT TERM HUP
  eval "$cleanups"
}
trap clean_up EXIT
trap 'clean_up; kill -INT $$' INT
trap 'clean_up; kill -TERM $$' TERM
trap 'clean_up; kill -HUP $$' HUP

dumped=
dump_on_fail() { dumped="$dumped $*"; }

fail() {
  # printf, as a Windows path's backslashes are no escapes.
  printf 'FAIL: %s\n' "$*"
  bytes=no
  for file in $dumped; do
    case $file in
    --bytes) bytes=yes ;;
    --text) bytes=no ;;
    *)
      [ -s "$file" ] || continue
      echo "--- $(basename "$file"):"
      if [ "$bytes" = yes ]; then od -c "$file" | head -n 40; else head -c 2000 "$file"; echo; fi ;;
    esac
  done
  exit 1
}

make_work() {
  work=$(mktemp -d) || exit 2
  at_exit "rm -rf$(quote_words "$work")"
}

shared_prefix=${TOOL_SHARED_PREFIX:-/tmp/shgetspecialfolderlocation-test.}
make_shared() {
  shared=$(mktemp -d "${shared_prefix}XXXXXX") || exit 2
  at_exit "rm -rf$(quote_words "$shared")"
  chmod 755 "$shared"
}

shared_folders() {
  for folder in "$shared_prefix"*; do
    [ -L "$folder" ] || [ ! -d "$folder" ] || [ ! -O "$folder" ] || echo "$folder"
  done
}

require_double_dash() {
  [ "${1-}" = -- ] || { echo "$(basename "$0"): no -- before the command"; exit 2; }
}

# quote_words WORD...: the words as one shell command line, each quoted
# whole, a space before each.
quote_words() {
  for word; do printf " '%s'" "$(printf '%s' "$word" | sed "s/'/'\\\\''/g")"; done
}

# write_wrapper FILE COMMAND...: FILE becomes a script that runs COMMAND,
# each of its words quoted whole, with the script's own arguments after.
write_wrapper() {
  wrapper=$1
  shift
  {
    echo '#!/bin/sh'
    echo "exec$(quote_words "$@") \"\$@\""
  } >"$wrapper" && chmod 755 "$wrapper"
}

path_without() {
  dir=$1
  shift
  mkdir -m 755 "$dir" || exit 2
  for folder in $(printf '%s' "$PATH" | tr ':' ' '); do
    for program in "$folder"/*; do
      name=${program##*/}
      case " $* " in *" $name "*) continue ;; esac
      [ -f "$program" ] && [ -x "$program" ] && [ ! -e "$dir/$name" ] || continue
      ln -s "$program" "$dir/$name" || exit 2
    done
  done
}

throwaway_gpg_key() {
  GNUPGHOME=$shared/gnupg
  export GNUPGHOME
  mkdir -m 700 "$GNUPGHOME" || exit 2
  at_exit "gpgconf --homedir$(quote_words "$GNUPGHOME") --kill gpg-agent 2>/dev/null"
  gpg --batch --passphrase '' --quick-gen-key 'Test Publisher <publisher@example.org>' ed25519 sign never \
    >/dev/null 2>&1 || fail "no throwaway OpenPGP key could be made"
  gpg_key=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')
  [ -n "$gpg_key" ] || fail "the throwaway OpenPGP key has no fingerprint"
}

as_namespace_root() {
  what=$1
  shift
  options=
  while [ "$1" != -- ]; do options="$options $1"; shift; done
  shift
  [ "$(id -u)" -ne 0 ] && [ "${TOOL_USER_NAMESPACE-}" != yes ] || return 0
  # shellcheck disable=SC2086
  unshare --map-root-user $options true 2>/dev/null ||
    { echo "SKIP: no user namespace can be made here: $what"; exit 77; }
  # shellcheck disable=SC2086
  exec env TOOL_USER_NAMESPACE=yes unshare --map-root-user $options sh "$0" "$@"
}

mount_namespace() {
  in_mount_namespace="unshare --mount"
  [ "$(id -u)" -eq 0 ] || in_mount_namespace="unshare --map-root-user --mount"
  $in_mount_namespace true 2>/dev/null
}

# Root never writes, chowns or follows anything in another user's folder:
# that user fills and empties it from root's pipes. What that user could
# not remove root removes only once the folder is root's and closed to
# every other user.
make_builder_folder() {
  as=
  builder=$(id -un)
  if [ "$(id -u)" -eq 0 ] && ! nobody_is_mapped; then
    echo "not checked: as another user: root of a user namespace has no other user to be"
  elif [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
      fail "setpriv cannot run as nobody"
    as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    builder=nobody
  fi
  theirs=$shared/theirs
  mkdir -m 700 "$theirs" || exit 2
  at_exit remove_builder_folder
  [ -z "$as" ] || chown nobody:nogroup "$theirs" || exit 2
}

# Whether nobody's user id is mapped into this user namespace: in the
# machine's own it is; as root of a namespace that maps only the user who
# made it, setpriv can take on no other user.
nobody_is_mapped() {
  [ -r /proc/self/uid_map ] || return 0
  nobody=$(id -u nobody 2>/dev/null) || return 1
  awk -v id="$nobody" '$1 <= id && id < $1 + $3 { found = 1 } END { exit !found }' /proc/self/uid_map
}

# failed_tests LOG: the tests that the ctest output in LOG lists as failed,
# their names on one line.
failed_tests() {
  sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9][0-9]* - \([^ ]*\) .*/\1/p' "$1" |
    tr '\n' ' ' | sed 's/ $//'
}

remove_builder_folder() {
  $as chmod -R u+rwx "$theirs" 2>/dev/null
  $as rm -rf "$theirs" 2>/dev/null
  [ -z "$as" ] || [ ! -e "$theirs" ] || { chown -h 0:0 "$theirs" && chmod 700 "$theirs"; } || exit 2
}

as_builder() {
  script=$1
  shift
  $as sh -c "umask 027 && cd \"\$0\" && $script" "$theirs" "$@"
}

source_archive() {
  list=$(cd "$1" && sh packaging/source_files.sh) || return 1
  (cd "$1" && { printf '%s\n' "$list" && { [ ! -d .git ] || echo .git; }; } |
    tar --verbatim-files-from -T - -cf -)
}

copy_to_builder() {
  source_archive "$1" | as_builder 'mkdir "$1" && cd "$1" && tar --no-same-permissions -xf -' "$2"
}
