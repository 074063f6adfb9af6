#!/bin/sh
# Every version that the docs give names the project's VERSION, so that
# what a user copies from them is the release at hand: each number of
# three parts (1.5.0 in a file name, a folder, a command or "(now 1.5.0)"),
# and each of four whose last is 0 (the Windows file version). A number of
# four other parts is no version (127.0.0.1); one of two is another
# program's (glibc 2.34). The numbers that name no release of this project
# are listed below, each with the reason.
#
# usage: check_versions.sh VERSION FILE...
set -u
. "$(dirname "$0")/../lib.sh"
version=$1
shift

# not_ours FILE NUMBER: the docs' numbers of three parts that are no
# release of this project.
not_ours() {
  case $(basename "$1"):$2 in
  # How a file host orders version folders by name, shown on two numbers.
  windows.md:1.10.0 | windows.md:1.9.0) return 0 ;;
  esac
  return 1
}

other=
for file; do
  numbers=$(grep -oE '[0-9]+(\.[0-9]+)+' "$file" | sort -u)
  for number in $numbers; do
    case $number in
    *.*.*.*.*) continue ;;
    *.*.*.0) number=${number%.0} ;;
    *.*.*.*) continue ;;
    *.*.*) ;;
    *) continue ;;
    esac
    [ "$number" = "$version" ] || not_ours "$file" "$number" || other="$other $file:$number"
  done
done
[ -z "$other" ] || fail "versions other than $version:$other"
echo "the docs name release $version throughout"
