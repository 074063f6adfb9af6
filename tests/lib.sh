# What the test scripts share, sourced by each that needs it:
#   fail MESSAGE...  says FAIL: MESSAGE and ends the script with status 1
#   make_work        makes $work, a folder of the script's own that is
#                    removed when the script ends
#   make_shared      makes $shared, the same but one that every user can
#                    reach: in /tmp, since the build tree, where TMPDIR
#                    points, may lie in a folder that only its owner
#                    enters (a checkout in /root)
#   dashdash "$@"    ends the script with status 2 unless the next argument
#                    is --, which the caller then shifts away
# Debian keeps the system programs that some tests run (chroot and the
# like) in sbin, which an ordinary user's login PATH lacks: the tests look
# there too, after whatever PATH names.
case ":$PATH:" in *:/usr/sbin:*) ;; *) PATH=$PATH:/usr/sbin ;; esac
case ":$PATH:" in *:/sbin:*) ;; *) PATH=$PATH:/sbin ;; esac
export PATH

fail() {
  echo "FAIL: $*"
  exit 1
}

make_work() {
  work=$(mktemp -d) || exit 2
  trap 'rm -rf "$work"; [ -z "${shared-}" ] || rm -rf "$shared"' EXIT
}

make_shared() {
  shared=$(mktemp -d /tmp/shgetspecialfolderlocation-test.XXXXXX) || exit 2
  chmod 755 "$shared"
  trap 'rm -rf "${work-}" "$shared"' EXIT
}

dashdash() {
  [ "${1-}" = -- ] || { echo "$(basename "$0"): no -- before the command"; exit 2; }
}

# write_wrapper FILE COMMAND...: FILE becomes a script that runs COMMAND,
# each of its words quoted whole, with the script's own arguments after.
write_wrapper() {
  wrapper=$1
  shift
  {
    echo '#!/bin/sh'
    printf 'exec'
    for word; do printf " '%s'" "$(printf '%s' "$word" | sed "s/'/'\\\\''/g")"; done
    echo ' "$@"'
  } >"$wrapper" && chmod 755 "$wrapper"
}
