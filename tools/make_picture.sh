#!/usr/bin/env bash
# Makes docs/guide-cards.png, the picture in the README: page 1 of cards.pdf,
# the cards pdfcards writes of the 14-pair example as tools/make_cards.sh runs
# it, rendered by poppler's pdftoppm at 150 dpi with its smoothed text and
# rules, so that the small column headings stay readable. 150 dpi makes the
# A4 page 1240 by 1754.2 pixels; the picture is 1240 by 1754, as pdftoppm
# would round the fraction up to a row of its own.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/tools/make_cards.sh" "$top/examples/fair07.txt" "$work/cards" > /dev/null
pdftoppm -png -f 1 -l 1 -singlefile -scale-to-x 1240 -scale-to-y 1754 \
    "$work/cards/cards.pdf" "$work/page"
mv "$work/page.png" "$top/docs/guide-cards.png"
echo "wrote $top/docs/guide-cards.png"
