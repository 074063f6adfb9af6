#!/bin/sh
# example.sh on texts of its own, a row each: it prints a Markdown
# example's fenced block, less the fences and the block's indent, and a
# manual page's no-fill block, less its requests, with its escapes undone,
# and nothing after either; it fails (status 2) on a missing example and
# on an escape that it does not undo.
#
# usage: example_check.sh
set -u
. "$(dirname "$0")/../lib.sh"
example=$(cd "$(dirname "$0")" && pwd)/example.sh
make_work
# status|file|its text (\n between its lines)|what example.sh prints (\n)|why
while IFS='|' read -r status file text want why; do
  printf '%b\n' "$text" >"$work/$file"
  got=$(sh "$example" "$work/$file" one 2>"$work/err")
  status_got=$?
  [ "$status_got" = "$status" ] || { cat "$work/err"; fail "$why: example.sh exits with $status_got, not $status"; }
  [ "$got" = "$(printf '%b' "$want")" ] || fail "$why: example.sh prints '$got'"
  echo "ok: $why"
done <<'ROWS'
0|a.md|<!-- example: one -->\n```sh\necho one\necho two\n```\nafter|echo one\necho two|a fenced block
0|a.md|1. Run:\n\n   <!-- example: one -->\n   ```sh\n   echo one\n     echo indented\n   ```|echo one\n  echo indented|a block indented in a list item, less its indent
0|a.md|<!-- example: one -->\n```sh\necho one\n```  \n\n```sh\necho other\n```|echo one|a closing fence with blanks after it, and another block
0|a.md|<!-- example: other -->\n```sh\necho other\n```\n<!-- example: one -->\n```sh\necho one\n```|echo one|the block after its own marker
2|a.md|<!-- example: other -->\n```sh\necho other\n```||no such example
0|a.1|.\\" example: one\n.nf\n.sp\n.RS 6n\nprintf '%s\\en' x\n.fi\n.RE\n.PP\nafter|printf '%s\\n' x|a manual block, its requests dropped and its escape undone
0|a.1|.\\" example: one\n.RS\n.nf\necho one\n.RE\n.fi|echo one|a block that ends at .RE
2|a.1|.\\" example: one\n.nf\necho \\-n\n.fi\n.RE||example.sh refusing an escape that it does not undo
2|a.1|.\\" example: other\n.nf\necho other\n.RE||no such example in the page
ROWS
echo "ok: example.sh prints each example as it is read, and fails on what it cannot"
