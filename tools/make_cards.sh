#!/usr/bin/env bash
# From a movement description to printable guide cards in one go:
#   tools/make_cards.sh [description] [output folder]
# Builds the three programs where they are not built yet, then in a fresh
# output folder runs movegen on the description (examples/fair07.txt, the
# 14-pair movement, by default), copies its movement file to the name the
# card programs read, writes the PostScript and the LaTeX cards, and, where
# Ghostscript and LaTeX are installed, a PDF of each.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
description=$(realpath "${1:-$top/examples/fair07.txt}")
name=$(basename "$description" .txt)
output=${2:-$top/out/$name-$(date +%Y%m%d-%H%M%S)}

# The description's first line says how to run it: "... movegen -p14 -b13".
switches=$(sed -n '1s/.*movegen //p' "$description")
pairs=$(printf '%s\n' "$switches" | sed -n 's/.*-p\([0-9]*\).*/\1/p')
if [ -z "$pairs" ]; then
    echo "make_cards: the first line of $description does not say 'movegen -pN -bN'" >&2
    exit 1
fi
tables=$(( (pairs + 1) / 2 ))
rounds=$(( pairs - 1 ))
stem=$(printf 'brip%02d%02d' "$tables" "$rounds")

# MOVEMENTS_BIN names another build to take the programs from; MOVEGEN,
# PSCARDS and TEXCARDS name the programs themselves.
bin=${MOVEMENTS_BIN:-$top/build/default}
movegen=${MOVEGEN:-$bin/movegen/movegen}
pscards=${PSCARDS:-$bin/pscards/pscards}
texcards=${TEXCARDS:-$bin/texcards/texcards}
if [ -z "${MOVEMENTS_BIN:-}" ] && { [ ! -x "$movegen" ] || [ ! -x "$pscards" ] ||
    [ ! -x "$texcards" ]; }; then
    echo "== building the programs"
    cmake --preset default >/dev/null
    cmake --build --preset default --target movegen pscards texcards >/dev/null
fi

if [ -e "$output" ]; then
    echo "make_cards: $output exists already; name a fresh folder" >&2
    exit 1
fi
mkdir -p "$output"
cd "$output"
cp "$description" "$(printf 'fair%02d.txt' "$tables")"

echo "== movegen $switches"
# shellcheck disable=SC2086
"$movegen" $switches > movegen-report.txt 2> movegen-findings.txt
cp "$stem.fr" "$stem.tue"
echo "== pscards -p$pairs and texcards -p$pairs"
"$pscards" "-p$pairs" > pscards-report.txt
"$texcards" "-p$pairs" > texcards-report.txt
# The same cards once more, each program's pages in one file, for the PDFs.
mkdir single
(cd single && cp "../$stem.tue" . &&
    "$pscards" "-p$pairs" -s > /dev/null &&
    "$texcards" "-p$pairs" -s > /dev/null)

pdfs=()
if command -v ps2pdf > /dev/null; then
    ps2pdf -sPAPERSIZE=a4 "single/$stem.ps" cards-postscript.pdf
    pdfs+=(cards-postscript.pdf)
else
    echo "(Ghostscript's ps2pdf is not installed: no PDF of the PostScript cards)"
fi
if command -v pdflatex > /dev/null; then
    (cd single && pdflatex -interaction=nonstopmode -halt-on-error "$stem.tex" > /dev/null)
    cp "single/$stem.pdf" cards-latex.pdf
    pdfs+=(cards-latex.pdf)
else
    echo "(pdflatex is not installed: no PDF of the LaTeX cards)"
fi
rm -rf single

echo
echo "Written to $output:"
echo "  $(printf 'fair%02d.txt' "$tables"): the movement description"
echo "  movegen-report.txt: movegen's analysis report"
echo "  movegen-findings.txt: its check findings, $(wc -l < movegen-findings.txt) lines"
echo "  $stem.fr and $stem.tue: the movement file, under movegen's name and the card programs'"
echo "  pscards-report.txt, texcards-report.txt: the card programs' reports"
echo "  $(ls bri*.ps | tr '\n' ' ' | sed 's/ $//'): the PostScript cards, a file a page"
echo "  $(ls bri*.tex | tr '\n' ' ' | sed 's/ $//'): the LaTeX cards, a file a page"
for pdf in "${pdfs[@]}"; do
    echo "  $pdf: all cards in one PDF"
done
