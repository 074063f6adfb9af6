#!/bin/sh
# Runs the workflows of the PRESETs as an ordinary user who logged in
# would: in a copy of the work tree of that user's own, with Debian's
# login PATH (no sbin), a home of its own and nothing else of this
# environment. Run by root, that user is nobody; another user runs them as
# itself. A test that needs what the user lacks must say so ("not
# checked"), never fail.
#
# usage: check_login_user.sh PRESET...
set -u
. "$(dirname "$0")/../../tests/lib.sh"
top=$(cd "$(dirname "$0")/../.." && pwd)
make_shared
make_builder_folder
copy_to_builder "$top" src || exit 2
as_builder 'mkdir home tmp' || exit 2
for preset; do
  echo "the $preset workflow as $builder, with the login PATH, in $theirs/src"
  $as env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$theirs/home" TMPDIR="$theirs/tmp" \
    LANG=C.UTF-8 USER="$builder" LOGNAME="$builder" SHELL=/bin/sh \
    sh -c 'cd "$1" && exec cmake --workflow --preset "$2"' sh "$theirs/src" "$preset" \
    >"$shared/log" 2>&1 || {
    tail -n 60 "$shared/log"
    failed=$(failed_tests "$shared/log")
    fail "the $preset workflow as $builder${failed:+: these tests failed: $failed}"
  }
  # What that user could not check, and why.
  as_builder 'sh src/tests/report_skips.sh "src/build/$1"' "$preset" |
    sed "s/^/as $builder: /"
done
echo "the workflows ran as $builder with the login PATH"
