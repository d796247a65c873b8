#!/usr/bin/env bash
# Makes docs/guide-cards.png, the picture in the README: page 1 of the
# PostScript cards of the 14-pair example, as tools/make_cards.sh writes them,
# rendered by Ghostscript at 150 dpi with smoothed text and rules, so that the
# small column headings stay readable.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/example_switches.sh
. "$(dirname "$0")/example_switches.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/tools/make_cards.sh" "$top/examples/fair07.txt" "$work/cards" > /dev/null
# Page 1 is bri0713a.ps: "bri", the tables and rounds of the movement file's
# name brip0713, and "a" for the first page.
example_read "$top/examples/fair07.txt"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r150 -dTextAlphaBits=4 -dGraphicsAlphaBits=4 \
    -sPAPERSIZE=a4 -dFIXEDMEDIA -sOutputFile="$top/docs/guide-cards.png" \
    "$work/cards/bri${example_stem#brip}a.ps"
echo "wrote $top/docs/guide-cards.png"
