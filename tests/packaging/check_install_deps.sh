#!/bin/sh
# tools/install-deps for a user without root or sudo, on a machine that
# lacks every package: asked for the build part alone, it prints one
# command for root that installs what every part of tools/test needs, the
# i386 architecture included, and says to run the user's own command
# again; it installs nothing itself and exits with 1. dpkg, dpkg-query
# and id are stand-ins, and PATH holds nothing else but grep, so that no
# sudo is found.
#
# usage: check_install_deps.sh SOURCE_DIR
set -u
. "$(dirname "$0")/../lib.sh"
source=$1
make_work
mkdir "$work/bin"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\necho not-installed\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/dpkg"
printf '#!/bin/sh\necho "apt-get ran" >&2\nexit 3\n' >"$work/bin/apt-get"
chmod 755 "$work/bin/"*
ln -s "$(command -v grep)" "$work/bin/grep"
PATH=$work/bin "$source/tools/install-deps" --for tools/test build >"$work/out" 2>"$work/err"
status=$?
cat "$work/err"
[ "$status" -eq 1 ] || fail "exit status $status, wanted 1"
[ ! -s "$work/out" ] || fail "standard output: $(cat "$work/out")"
! grep -q 'apt-get ran' "$work/err" || fail "it ran apt-get itself"
commands=$(grep -c '^  ' "$work/err")
[ "$commands" -eq 1 ] || fail "$commands commands for root, wanted one"
command=$(grep '^  ' "$work/err")
for word in "dpkg --add-architecture i386 &&" "apt-get update &&" \
  "apt-get install -y --no-install-recommends" " cmake " " wine32:i386 " " clang " \
  " qemu-user-static " " rpmlint "; do
  case "$command " in *"$word"*) ;; *) fail "the root command lacks '$word'" ;; esac
done
[ "$(tail -n 1 "$work/err")" = "install-deps: then run again, as yourself: tools/test" ] ||
  fail "the last line does not name the command to run again"
echo "one root command for every part, then the user's own command again"
