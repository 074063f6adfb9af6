#!/bin/sh
# The Debian changelog that packaging/debian_changelog.sh writes carries
# every line of every release in CHANGELOG.md: the real one, and a fixture
# with items that run over several lines and nested items, whose lines are
# indented deeper. dpkg-parsechangelog must read it, newest entry first.
#
# usage: check_debian_changelog.sh CHANGELOG.md
set -u
export LC_ALL=C
here=$(dirname "$0")
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$work/fixture.md" <<'TEXT'
# Changelog

Text before the first release is left out.

## 2.0.0 (2026-12-31)

- One item that runs
  over three lines, with `code`
  in it.
- An item with nested items:
  - the first nested one, which runs
    over two lines;
  - the second.

## 1.0.0 (2026-12-30)

- The first release.
TEXT

# The words of each release's lines, one line each, with the Markdown's
# item marks and back quotes taken out.
words() { sed -e 's/`//g' -e 's/^ *[-*] //' -e 's/^ *//' | grep -v '^$'; }
for changelog in "$work/fixture.md" "$1"; do
  sh "$here/../../packaging/debian_changelog.sh" "$changelog" package "A <a@b.example>" \
    >"$work/debian" || fail "debian_changelog.sh failed on $changelog"
  awk '/^## /{ release = 1; next } release' "$changelog" | words >"$work/want"
  grep '^  ' "$work/debian" | words >"$work/got"
  cmp -s "$work/want" "$work/got" ||
    { diff "$work/want" "$work/got"; fail "the Debian changelog of $changelog lost or changed lines"; }
  newest=$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$changelog" | head -n 1)
  [ "$(dpkg-parsechangelog -l "$work/debian" -S Version)" = "$newest" ] ||
    fail "dpkg-parsechangelog does not read $newest first from $changelog"
  count=$(dpkg-parsechangelog -l "$work/debian" --all --format rfc822 | grep -c '^Version: ')
  [ "$count" -eq "$(grep -c '^## ' "$changelog")" ] ||
    fail "dpkg-parsechangelog reads $count entries from $changelog"
done
echo "every line of every release carries over"
