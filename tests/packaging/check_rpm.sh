#!/bin/sh
# Makes the RPM of a build tree twice, under this umask and under 022, and
# wants the same bytes; wants rpmlint (with the project's configuration)
# to report no error; wants rpm -qlp to list exactly FILE..., the licence
# marked as one, no relocation, the fixed build host and a changelog in
# plain text; then installs
# it with rpm into a scratch root of its own, runs the program there on
# folder 40 with a home of the test's, removes it with rpm -e, and wants
# nothing of it left. Another user than root runs rpm as root of a user
# namespace of its own.
#
# usage: check_rpm.sh BUILD_DIR RPMLINT_CONFIG FILE...
set -u
. "$(dirname "$0")/../lib.sh"
as_namespace_root "the RPM's install, which needs root" -- "$@"
build=$1 config=$2
shift 2
make_work
export LC_ALL=C

make_rpm() { # OUT
  sh "$(dirname "$0")/../../packaging/make_package.sh" "$build" "$1" RPM >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
}
make_rpm "$work/first"
# shellcheck disable=SC2012 # the build names its package
package=$(ls "$work/first"/*.rpm 2>/dev/null | head -n 1)
[ -n "$package" ] || fail "no .rpm made"
(umask 022 && make_rpm "$work/second")
cmp -s "$package" "$work/second/$(basename "$package")" ||
  fail "the RPM made under umask 022 differs from the one made under $(umask)"

# Made at a time later than every file's: each file still has that time,
# not its own, which rpmbuild would keep, as it only clamps later times.
later=$(($(date +%s) + 10 * 365 * 86400))
SOURCE_DATE_EPOCH=$later make_rpm "$work/later"
times=$(rpm -qp --qf '[%{FILEMTIMES}\n]' "$work/later"/*.rpm | sort -u)
[ "$times" = "$later" ] || fail "made at $later, the RPM's files have the times $(echo "$times" | tr '\n' ' ')"
rpmlint -c "$config" "$package" >"$work/lint" 2>&1
grep -E ': E: ' "$work/lint" && fail "rpmlint reports the errors above"
grep -q ' 0 errors' "$work/lint" || { cat "$work/lint"; fail "rpmlint did not run"; }

# Only the files: rpm -qlp lists the folders that the package owns too.
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$package" | awk '$1 !~ /^d/ { print substr($2, 2) }' |
  sort >"$work/got"
printf '%s\n' "$@" | sort >"$work/want"
cmp -s "$work/want" "$work/got" || { diff -u "$work/want" "$work/got"; fail "the RPM holds other files"; }

# The licence marked as one, a package that installs where it is built
# for, no build host named, and a changelog in plain text.
rpm -qpL "$package" | grep -qx "/usr/share/licenses/$(rpm -qp --qf '%{NAME}' "$package")/LICENSE" ||
  fail "rpm -qpL lists no licence: $(rpm -qpL "$package")"
[ "$(rpm -qp --qf '%{PREFIXES}' "$package")" = "(none)" ] ||
  fail "the package is relocatable: $(rpm -qp --qf '%{PREFIXES}' "$package")"
[ "$(rpm -qp --qf '%{GROUP}' "$package")" = Unspecified ] ||
  fail "the package has the Group $(rpm -qp --qf '%{GROUP}' "$package")"
[ "$(rpm -qp --qf '%{BUILDHOST}' "$package")" = reproducible ] ||
  fail "the build host is $(rpm -qp --qf '%{BUILDHOST}' "$package")"
! rpm -qp --changelog "$package" | grep -q -e '\*\*' -e '`' || fail "Markdown in the changelog"
# The newest entry is this package's version and release.
newest=$(rpm -qp --changelog "$package" | head -n 1)
case $newest in
"* "*" - $(rpm -qp --qf '%{VERSION}-%{RELEASE}' "$package")") ;;
*) fail "the changelog's newest entry is '$newest', not of $(rpm -qp --qf '%{VERSION}-%{RELEASE}' "$package")" ;;
esac
# The vendor is the publisher whom LICENSE names, as every package has it.
holder=$(sed -n 's/^Copyright \(([cC]) \)\{0,1\}[0-9, -]* //p' "$(dirname "$0")/../../LICENSE" | head -n 1)
[ "$(rpm -qp --qf '%{VENDOR}' "$package")" = "$holder" ] ||
  fail "the vendor is '$(rpm -qp --qf '%{VENDOR}' "$package")', LICENSE names '$holder'"
# The licence is the one that LICENSE's title names ("MIT License"), and
# the summary the one that every package gives.
licence=$(head -n 1 "$(dirname "$0")/../../LICENSE" | sed 's/ License$//')
[ "$(rpm -qp --qf '%{LICENSE}' "$package")" = "$licence" ] ||
  fail "the licence is '$(rpm -qp --qf '%{LICENSE}' "$package")', LICENSE's '$licence'"
summary=$(sed -n 's/^ *DESCRIPTION "\(.*\)"$/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$(rpm -qp --qf '%{SUMMARY}' "$package")" = "$summary" ] ||
  fail "the summary is '$(rpm -qp --qf '%{SUMMARY}' "$package")', the project's '$summary'"
# Its URL is the home page, as every package gives it.
homepage=$(sh "$(dirname "$0")/../../packaging/description.sh" "$build/release.description" release homepage)
[ "$(rpm -qp --qf '%{URL}' "$package")" = "$homepage" ] ||
  fail "the URL is '$(rpm -qp --qf '%{URL}' "$package")', the home page '$homepage'"
# The README names the glibc that the package needs.
glibc=$(rpm -qpR "$package" | sed -n 's/.*(GLIBC_\([0-9.]*\)).*/\1/p' | sort -t. -k1,1n -k2,2n | tail -n 1)
grep -q "with glibc $glibc or" "$(dirname "$0")/../../README.md" ||
  fail "the README does not say that the RPM needs glibc $glibc"

root=$work/root
mkdir -p "$root" "$work/home"
rpm --root "$root" --dbpath /var/lib/rpm --initdb || fail "rpm --initdb"
# The scratch root has no C library package to meet the dependency on.
rpm --root "$root" --dbpath /var/lib/rpm -i --nodeps "$package" || fail "rpm -i"
out=$(env -i HOME="$work/home" "$root/usr/bin/SHGetSpecialFolderLocation" 40) || fail "the installed program fails"
[ "$out" = "
$work/home" ] || fail "the installed program writes '$out'"
for file; do [ -f "$root/$file" ] || fail "rpm did not install $file"; done
rpm --root "$root" --dbpath /var/lib/rpm -e "$(rpm -qp --qf '%{NAME}' "$package")" || fail "rpm -e"
left=$(cd "$root" && find . -path ./var -prune -o -path ./usr/lib/sysimage -prune -o ! -type d -print)
[ -z "$left" ] || fail "rpm -e left: $left"
# The folders that the package owns go too, the completions' among them;
# what is left is the folders of the filesystem package, which the
# scratch root lacks, and rpm's database.
for folder in $(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$package" | awk '$1 ~ /^d/ { print $2 }'); do
  [ ! -e "$root$folder" ] || fail "rpm -e left $folder"
done
left=$(cd "$root" && find . -path ./var -prune -o -path ./usr/lib/sysimage -prune -o -type d -print |
  grep -vx -e . -e ./usr -e ./usr/bin -e ./usr/share -e ./usr/share/man -e ./usr/share/man/man1 \
    -e ./usr/share/licenses -e ./usr/share/doc -e ./usr/lib)
[ -z "$left" ] || fail "rpm -e left the folders $(echo "$left" | tr '\n' ' ')"
echo "$(basename "$package"): made the same twice, lint-clean, installed, run and removed"
