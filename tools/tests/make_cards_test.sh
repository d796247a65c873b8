#!/bin/sh
# Runs the main command on the 14-pair example and on the 13-pair one with
# the programs given and checks what it says it wrote:
#   tools/tests/make_cards_test.sh MOVEGEN PSCARDS TEXCARDS
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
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
test "$(tail -n 1 "$work/said")" = 'check findings: 0' ||
    { echo "the last line does not count the check findings"; exit 1; }
if command -v ps2pdf > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdfinfo cards-postscript.pdf | sed -n 's/^Pages: *//p')" = 2 ||
        { echo "cards-postscript.pdf does not hold 2 pages"; exit 1; }
fi
if command -v pdflatex > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdfinfo cards-latex.pdf | sed -n 's/^Pages: *//p')" = 2 ||
        { echo "cards-latex.pdf does not hold 2 pages"; exit 1; }
fi

# 13 pairs: the first line says -p13, which makes 13 rounds at 7 tables, the
# 14-pair names and the 14-pair movement file, but 13 cards, each with one
# row in which its pair sits out.
MOVEGEN=$1 PSCARDS=$2 TEXCARDS=$3 "$top/tools/make_cards.sh" \
    "$top/examples/fair07-13-pairs.txt" "$work/thirteen" > "$work/said-13"
cat "$work/said-13"
cd "$work/thirteen"
grep -qx -- '== movegen -p13 -r13 -b13' "$work/said-13" ||
    { echo "movegen did not run with -p13 -r13 -b13"; exit 1; }
grep -qx -- '== pscards -p13 -r13 and texcards -p13 -r13' "$work/said-13" ||
    { echo "the card programs did not run with -p13 -r13"; exit 1; }
test "$(stat -c %s brip0713.fr)" -eq 910 || { echo "brip0713.fr of 13 pairs is not 910 bytes"; exit 1; }
test ! -s movegen-findings.txt || { echo "the 13-pair example gave check findings"; exit 1; }
test "$(tail -n 1 "$work/said-13")" = 'check findings: 0' ||
    { echo "the last line does not count the 13-pair example's check findings"; exit 1; }
for report in pscards-report.txt texcards-report.txt; do
    head -1 "$report" | grep -q ': 13 pairs with 13 rounds$' ||
        { echo "$report is not of 13 pairs with 13 rounds"; exit 1; }
done
test "$(cat bri0713a.ps bri0713b.ps | grep -c '(Pause)')" -eq 13 ||
    { echo "the PostScript cards do not hold 13 pause rows"; exit 1; }
test "$(cat bri0713a.tex bri0713b.tex | grep -c 'sf Pause}')" -eq 13 ||
    { echo "the LaTeX cards do not hold 13 pause rows"; exit 1; }
test "$(cat bri0713a.ps bri0713b.ps | grep -c '^gsave$')" -eq 13 ||
    { echo "the PostScript files do not hold 13 cards"; exit 1; }
test "$(grep -A1 '^bigfont$' bri0713b.ps | tail -1)" = '(13) show' ||
    { echo "the last PostScript card is not that of pair 13"; exit 1; }
if command -v ps2pdf > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdftotext cards-postscript.pdf - | grep -c Pause)" -eq 13 ||
        { echo "cards-postscript.pdf does not show 13 pause rows"; exit 1; }
fi
