#!/bin/sh
# cmake/wine/run.sh with stand-ins for Wine's loaders: a start that Wine failed
# before the program ran (its launcher's "ShellExecuteEx failed", its
# loader's "failed to map the shared user data") is tried again, up to
# three times, and the run then has the program's output and status alone;
# a start that fails so every time ends with Wine's message and status;
# any other failure is the program's, run once, its message shown. The
# loader sees WINEDEBUG with Wine's "virtual" errors on.
#
# usage: check_wine_run.sh
set -u
. "$(dirname "$0")/lib.sh"
make_work
run=$(cd "$(dirname "$0")/../cmake/wine" && pwd)/run.sh
mkdir "$work/loaders"
# A loader that writes MESSAGE and exits with FAILED_STATUS for its first
# FAILURES starts, then prints "ran" and what it was given; each start adds
# a line to a count.
cat >"$work/loaders/wine" <<'LOADER'
#!/bin/sh
echo start >>"$COUNT"
if [ "$(wc -l <"$COUNT")" -le "$FAILURES" ]; then
  printf '%s\n' "$MESSAGE" >&2
  exit "$FAILED_STATUS"
fi
echo "ran $* $WINEDEBUG"
LOADER
chmod 755 "$work/loaders/wine"

row() { # MESSAGE FAILURES WANT_STATUS WANT_STARTS WANT_OUT WANT_ERR [FAILED_STATUS]
  : >"$work/count"
  out=$(env -u WINEARCH WINE_LOADERS="$work/loaders" WINEDEBUG=-all COUNT="$work/count" \
    MESSAGE="$1" FAILURES="$2" FAILED_STATUS="${7:-1}" sh "$run" wine program 26 2>"$work/err")
  status=$?
  starts=$(wc -l <"$work/count")
  [ "$status" -eq "$3" ] || fail "'$1' $2 times: status $status, wanted $3"
  [ "$starts" -eq "$4" ] || fail "'$1' $2 times: $starts starts, wanted $4"
  [ "$out" = "$5" ] || fail "'$1' $2 times: output '$out', wanted '$5'"
  [ "$(cat "$work/err")" = "$6" ] || fail "'$1' $2 times: error '$(cat "$work/err")', wanted '$6'"
}
map='0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018'
launch='wine: ShellExecuteEx failed: File not found.'
ran='ran program 26 -all,err+virtual'
row "$map" 0 0 1 "$ran" ''
row "$map" 1 0 2 "$ran" ''
row "$launch" 2 0 3 "$ran" ''
row "$map" 3 1 3 '' "$map"
row 'the program failed' 1 1 1 '' 'the program failed'
# A program that ran and exited 0 is not started again, whatever Wine said.
row "$map" 1 0 1 '' "$map" 0
echo "cmake/wine/run.sh tries again only a start that Wine failed, three times at most"
