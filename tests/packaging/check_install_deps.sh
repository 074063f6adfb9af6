#!/bin/sh
# tools/install-deps for a user without root or sudo, on a machine that
# lacks every package: it prints one command for root, with debconf kept
# from asking, that installs what the parts asked for need (for all, which
# tools/test asks for, every part, the i386 architecture included; for
# release, tools/package's parts), and says to run the user's own command
# again;
# it installs nothing itself and exits with 1; the same where sudo is
# there but refuses this user. dpkg, dpkg-query, id and sudo are
# stand-ins, and PATH holds nothing else but grep.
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
bin=$work/bin
# ask WANT_AGAIN ARG...: install-deps ARG... prints one command for root
# and says to run WANT_AGAIN again; the command is $command.
ask() {
  again=$1
  shift
  PATH=$bin "$source/tools/install-deps" "$@" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || { cat "$work/err"; fail "$*: exit status $status, wanted 1"; }
  [ ! -s "$work/out" ] || fail "$*: standard output: $(cat "$work/out")"
  ! grep -q 'apt-get ran' "$work/err" || fail "$*: it ran apt-get itself"
  commands=$(grep -c '^  ' "$work/err")
  [ "$commands" -eq 1 ] || fail "$*: $commands commands for root, wanted one"
  command="$(grep '^  ' "$work/err") "
  [ "$(tail -n 1 "$work/err")" = "install-deps: then run again, as yourself: $again" ] ||
    fail "$*: the last line does not name the command to run again"
}
# has WORD...: the command has each word; lacks WORD...: none of them.
has() { for word; do case $command in *"$word"*) ;; *) fail "the root command lacks '$word': $command" ;; esac; done; }
lacks() { for word; do case $command in *"$word"*) fail "the root command has '$word': $command" ;; esac; done; }

# For tools/test, which asks for every part.
ask tools/test --for tools/test all
has "dpkg --add-architecture i386 &&" "apt-get update &&" "DEBIAN_FRONTEND=noninteractive apt-get install" \
  "apt-get install -y --no-install-recommends" " cmake " " wine32:i386 " " clang " \
  " qemu-user-static " " rpmlint " " zsh "
echo "ok: one root command for every part of tools/test, then tools/test again"
# For the build part alone: that part's packages, and git only in a git
# checkout, which the sources then are.
ask "tools/install-deps build" build
has "DEBIAN_FRONTEND=noninteractive apt-get install" " cmake " " man-db "
lacks " wine32:i386 " " clang " " rpmlint " "dpkg --add-architecture"
if [ -e "$source/.git" ]; then has " git "; else lacks " git "; fi
echo "ok: the build part's own command, then the user's own command again"
# For tools/package: the release's parts, without the completions' shells,
# the fuzzers' clang or the benchmarks' peers.
ask tools/package --for tools/package release
has " cmake " " wine32:i386 " " qemu-user-static " " rpmlint " " osslsigncode "
lacks " zsh " " fish " " bash-completion " " clang " " hyperfine "
echo "ok: the release's parts for tools/package, and not the shells"
# With a sudo that refuses this user (sudo -v fails, as it does without a
# terminal to ask for the password at): the same one command for root.
mkdir "$work/refused"
cp -P "$work/bin/"* "$work/refused/"
printf '#!/bin/sh\necho "Sorry, user ada may not run sudo." >&2\nexit 1\n' >"$work/refused/sudo"
chmod 755 "$work/refused/sudo"
bin=$work/refused
ask tools/test --for tools/test all
grep -qx 'install-deps: installing them needs root, and sudo does not let this user in here.' "$work/err" ||
  fail "with sudo refused, it does not say so: $(cat "$work/err")"
echo "ok: with sudo there but refused, one root command, then tools/test again"

