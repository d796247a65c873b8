#!/usr/bin/env bash
# Makes the README's pictures, page 1 of each print pdfcards writes of the
# 14-pair example as tools/make_cards.sh runs it: docs/guide-cards.png from
# cards.pdf, docs/table-cards.png from tables.pdf and docs/movement-sheet.png
# from sheet.pdf, docs/travellers.png from travellers.pdf and docs/set-up.png
# from setup.pdf, each rendered by poppler's pdftoppm at 150 dpi with its
# smoothed text and rules, so that the small column headings stay readable.
# 150 dpi makes the A4 page 1240 by 1754.2 pixels; a picture is 1240 by 1754,
# as pdftoppm would round the fraction up to a row of its own.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/tools/make_cards.sh" "$top/examples/fair07.txt" "$work/cards" > /dev/null
for print in cards:guide-cards tables:table-cards sheet:movement-sheet travellers:travellers \
    setup:set-up; do
    pdftoppm -png -f 1 -l 1 -singlefile -scale-to-x 1240 -scale-to-y 1754 \
        "$work/cards/${print%%:*}.pdf" "$work/page"
    mv "$work/page.png" "$top/docs/${print#*:}.png"
    echo "wrote $top/docs/${print#*:}.png"
done
