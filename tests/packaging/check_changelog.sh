#!/bin/sh
# The changelogs that packaging/changelog.sh writes carry every line of
# every release in CHANGELOG.md: the real one, and a fixture with items
# that run over several lines, nested items, whose lines are indented
# deeper, two releases of one day, and the unreleased changes, which no
# package has. The fixture's must be exactly the changelogs written out
# below, in plain text: for Debian its "  * " marks, its code without back
# quotes or bold marks, and the same day's older release a minute earlier;
# for an RPM its entries headed by day, maintainer and release, and %
# doubled. dpkg-parsechangelog must read the Debian one, newest entry
# first.
#
# usage: check_changelog.sh CHANGELOG.md
set -u
. "$(dirname "$0")/../lib.sh"
export LC_ALL=C
here=$(dirname "$0")
make_work

cat >"$work/fixture.md" <<'TEXT'
# Changelog

Text before the first release is left out.

## Unreleased

- What is not in a release yet is left out.

## 2.0.0 (2026-12-31)

- **One item** that runs
  over three lines, with `code`
  in it, and 100%.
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
    in it, and 100%.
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
cat >"$work/fixture.rpm" <<'TEXT'
* Thu Dec 31 2026 A <a@b.example> - 2.0.0-1
- One item that runs
  over three lines, with code
  in it, and 100%%.
- An item with nested items:
  - the first nested one, which runs
    over two lines;
  - the second.

* Thu Dec 31 2026 A <a@b.example> - 1.1.0-1
- A release of the same day.

* Wed Dec 30 2026 A <a@b.example> - 1.0.0-1
- The first release.
TEXT
changelog="$here/../../packaging/changelog.sh"
for format in debian rpm; do
  sh "$changelog" $format "$work/fixture.md" package "A <a@b.example>" >"$work/$format" ||
    fail "changelog.sh $format failed on the fixture"
  cmp -s "$work/fixture.$format" "$work/$format" ||
    { diff "$work/fixture.$format" "$work/$format"; fail "the fixture's $format changelog differs"; }
done

# The words of each release's lines, one line each, with the Markdown's
# item marks and back quotes taken out.
words() { sed -e 's/`//g' -e 's/\*\*//g' -e 's/^ *[-*] //' -e 's/^ *//' | grep -v '^$'; }
changelog_sh=$changelog
for changelog in "$work/fixture.md" "$1"; do
  sh "$changelog_sh" debian "$changelog" package "A <a@b.example>" \
    >"$work/debian" || fail "changelog.sh debian failed on $changelog"
  awk '/^## Unreleased$/ { release = 0; next } /^## /{ release = 1; next } release' "$changelog" |
    words >"$work/want"
  grep '^  ' "$work/debian" | words >"$work/got"
  cmp -s "$work/want" "$work/got" ||
    { diff "$work/want" "$work/got"; fail "the Debian changelog of $changelog lost or changed lines"; }
  newest=$(sed -n 's/^## \([^ ]*\) (.*/\1/p' "$changelog" | head -n 1)
  [ "$(dpkg-parsechangelog -l "$work/debian" -S Version)" = "$newest" ] ||
    fail "dpkg-parsechangelog does not read $newest first from $changelog"
  count=$(dpkg-parsechangelog -l "$work/debian" --all --format rfc822 | grep -c '^Version: ')
  [ "$count" -eq "$(grep -c '^## .* (' "$changelog")" ] ||
    fail "dpkg-parsechangelog reads $count entries from $changelog"
  # As many "  * " items as the releases have "- " items, and no back quote.
  [ "$(grep -c '^  \* ' "$work/debian")" -eq "$(awk '/^## Unreleased$/ { r = 0; next } /^## /{ r = 1 } r && /^- /' "$changelog" | wc -l)" ] ||
    fail "the Debian changelog of $changelog has other items than it"
  ! grep -q -e '`' -e '\*\*' "$work/debian" || fail "Markdown in the Debian changelog of $changelog"
done
echo "every line of every release carries over"
