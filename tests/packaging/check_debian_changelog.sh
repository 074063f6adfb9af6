#!/bin/sh
# The Debian changelog that packaging/debian_changelog.sh writes carries
# every line of every release in CHANGELOG.md: the real one, and a fixture
# with items that run over several lines, nested items, whose lines are
# indented deeper, and two releases of one day. The fixture's must be
# exactly the changelog written out below: its "  * " marks, its code
# without back quotes, and the same day's older release a minute earlier.
# dpkg-parsechangelog must read each, newest entry first.
#
# usage: check_debian_changelog.sh CHANGELOG.md
set -u
. "$(dirname "$0")/../lib.sh"
export LC_ALL=C
here=$(dirname "$0")
make_work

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

## 1.1.0 (2026-12-31)

- A release of the same day.

## 1.0.0 (2026-12-30)

- The first release.
TEXT
cat >"$work/fixture.debian" <<'TEXT'
package (2.0.0) unstable; urgency=medium

  * One item that runs
    over three lines, with code
    in it.
  * An item with nested items:
    - the first nested one, which runs
      over two lines;
    - the second.

 -- A <a@b.example>  Thu, 31 Dec 2026 12:00:00 +0000

package (1.1.0) unstable; urgency=medium

  * A release of the same day.

 -- A <a@b.example>  Thu, 31 Dec 2026 11:59:00 +0000

package (1.0.0) unstable; urgency=medium

  * The first release.

 -- A <a@b.example>  Wed, 30 Dec 2026 12:00:00 +0000
TEXT
sh "$here/../../packaging/debian_changelog.sh" "$work/fixture.md" package "A <a@b.example>" \
  >"$work/debian" || fail "debian_changelog.sh failed on the fixture"
cmp -s "$work/fixture.debian" "$work/debian" ||
  { diff "$work/fixture.debian" "$work/debian"; fail "the fixture's Debian changelog differs"; }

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
  # As many "  * " items as the releases have "- " items, and no back quote.
  [ "$(grep -c '^  \* ' "$work/debian")" -eq "$(awk '/^## /{ r = 1 } r && /^- /' "$changelog" | wc -l)" ] ||
    fail "the Debian changelog of $changelog has other items than it"
  ! grep -q '`' "$work/debian" || fail "back quotes in the Debian changelog of $changelog"
done
echo "every line of every release carries over"
