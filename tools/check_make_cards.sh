#!/bin/sh
# Runs the main command on the 14-pair example with the programs given and
# checks what it says it wrote:  tools/check_make_cards.sh MOVEGEN PSCARDS TEXCARDS
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
MOVEGEN=$1 PSCARDS=$2 TEXCARDS=$3 "$top/tools/make_cards.sh" "$top/examples/fair07.txt" "$work/cards" > "$work/said"
cat "$work/said"
cd "$work/cards"
for file in fair07.txt brip0713.fr brip0713.tue bri0713a.ps bri0713b.ps bri0713a.tex \
    bri0713b.tex movegen-report.txt; do
    test -s "$file" || { echo "missing: $file"; exit 1; }
    grep -q "$file" "$work/said" || { echo "not named at the end: $file"; exit 1; }
done
cmp -s brip0713.fr brip0713.tue || { echo "brip0713.tue is not a copy of brip0713.fr"; exit 1; }
test "$(stat -c %s brip0713.fr)" -eq 910 || { echo "brip0713.fr is not 910 bytes"; exit 1; }
test ! -s movegen-findings.txt || { echo "the example gave check findings"; exit 1; }
if command -v ps2pdf > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdfinfo cards-postscript.pdf | sed -n 's/^Pages: *//p')" = 2 ||
        { echo "cards-postscript.pdf does not hold 2 pages"; exit 1; }
fi
if command -v pdflatex > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdfinfo cards-latex.pdf | sed -n 's/^Pages: *//p')" = 2 ||
        { echo "cards-latex.pdf does not hold 2 pages"; exit 1; }
fi
