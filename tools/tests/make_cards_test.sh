#!/bin/sh
# Runs the main command on the 14-pair example, on the 13-pair one, on the
# movements written by hand in the text format and on the library's movements
# for counts given instead of a movement, with the programs given, and
# checks what it says it wrote; then on a clean copy of the project, which it
# builds, where neither Ghostscript nor LaTeX is installed:
#   tools/tests/make_cards_test.sh MOVEGEN MOVETEXT PDFCARDS PSCARDS TEXCARDS
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MOVEGEN="$1" MOVETEXT="$2" PDFCARDS="$3" PSCARDS="$4" TEXCARDS="$5"
unset MOVEMENTS_BIN

# The pages of a PDF: the page objects counted, and where poppler's pdfinfo
# is installed (or must be) its count too, which must agree.
pdf_pages() { # pdf
    objects=$(grep -a -o -E '/Type */Page([^s]|$)' "$1" | wc -l)
    if command -v pdfinfo > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
        counted=$(pdfinfo "$1" | sed -n 's/^Pages: *//p')
        if [ "$counted" != "$objects" ]; then
            echo "pdfinfo counts $counted pages in $1, its page objects are $objects" >&2
            echo "?"
            return
        fi
    fi
    echo "$objects"
}

# Checks the lines in which the main command says what it runs: the program
# that makes the movement file, then the card programs with their switches.
expect_runs() { # said-file maker-line card-switches
    grep -qx -- "== $2" "$1" || { echo "$1: no line '== $2'"; exit 1; }
    grep -qx -- "== pdfcards $3" "$1" || { echo "$1: pdfcards did not run with $3"; exit 1; }
    grep -qx -- "== pscards $3 and texcards $3" "$1" ||
        { echo "$1: pscards and texcards did not run with $3"; exit 1; }
}

"$top/tools/make_cards.sh" "$top/examples/fair07.txt" "$work/cards" > "$work/said"
cat "$work/said"
expect_runs "$work/said" 'movegen -p14 -r13 -b13' '-p14 -r13'
cd "$work/cards"
for file in cards.pdf sheet.pdf tables.pdf setup.pdf travellers.pdf fair07.txt brip0713.fr brip0713.tue bri0713a.ps bri0713b.ps bri0713a.tex \
    bri0713b.tex movegen-report.txt pdfcards-report.txt; do
    test -s "$file" || { echo "missing: $file"; exit 1; }
    grep -q "$file" "$work/said" || { echo "not named at the end: $file"; exit 1; }
done
test ! -e bri0713.pdf || { echo "pdfcards' bri0713.pdf was not renamed cards.pdf"; exit 1; }
sed -n '/^Written to /{n;p;}' "$work/said" | grep -q '^  cards\.pdf: ' ||
    { echo "cards.pdf is not the first file named at the end"; exit 1; }
cmp -s brip0713.fr brip0713.tue || { echo "brip0713.tue is not a copy of brip0713.fr"; exit 1; }
test "$(stat -c %s brip0713.fr)" -eq 910 || { echo "brip0713.fr is not 910 bytes"; exit 1; }
test ! -s movegen-findings.txt || { echo "the example gave check findings"; exit 1; }
test "$(tail -n 1 "$work/said")" = 'check findings: 0' ||
    { echo "the last line does not count the check findings"; exit 1; }
# 14 cards, nine to a page: 2 pages; the sheet's 7 tables and 13 rounds fit one.
test "$(pdf_pages cards.pdf)" = 2 || { echo "cards.pdf does not hold 2 pages"; exit 1; }
test "$(pdf_pages sheet.pdf)" = 2 || { echo "sheet.pdf does not hold 2 pages, by table and by pair"; exit 1; }
test ! -e brm0713.pdf || { echo "pdfcards' brm0713.pdf was not renamed sheet.pdf"; exit 1; }
# 7 table cards, two to a page: 4 pages.
test "$(pdf_pages tables.pdf)" = 4 || { echo "tables.pdf does not hold 4 pages"; exit 1; }
# The 13 board sets of two boards: 26 travellers, two to a page.
test "$(pdf_pages travellers.pdf)" = 13 || { echo "travellers.pdf does not hold 13 pages"; exit 1; }
test "$(pdf_pages setup.pdf)" = 1 || { echo "setup.pdf does not hold 1 page"; exit 1; }
head -1 pdfcards-report.txt | grep -q '^pdfcards: 14 pairs with 13 rounds$' ||
    { echo "pdfcards-report.txt is not of 14 pairs with 13 rounds"; exit 1; }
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
"$top/tools/make_cards.sh" "$top/examples/fair07-13-pairs.txt" "$work/thirteen" > "$work/said-13"
cat "$work/said-13"
cd "$work/thirteen"
expect_runs "$work/said-13" 'movegen -p13 -r13 -b13' '-p13 -r13'
test "$(stat -c %s brip0713.fr)" -eq 910 || { echo "brip0713.fr of 13 pairs is not 910 bytes"; exit 1; }
test ! -s movegen-findings.txt || { echo "the 13-pair example gave check findings"; exit 1; }
test "$(tail -n 1 "$work/said-13")" = 'check findings: 0' ||
    { echo "the last line does not count the 13-pair example's check findings"; exit 1; }
for report in pdfcards-report.txt pscards-report.txt texcards-report.txt; do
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
# 13 cards, nine to a page: 2 pages.
test "$(pdf_pages cards.pdf)" = 2 || { echo "cards.pdf of 13 pairs does not hold 2 pages"; exit 1; }
if command -v pdftotext > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdftotext cards.pdf - | grep -c Pause)" -eq 13 ||
        { echo "cards.pdf does not show 13 pause rows"; exit 1; }
fi
if command -v ps2pdf > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
    test "$(pdftotext cards-postscript.pdf - | grep -c Pause)" -eq 13 ||
        { echo "cards-postscript.pdf does not show 13 pause rows"; exit 1; }
fi

# The movements of tests/movements, in the text format: movetext instead of
# movegen, the card programs with the header's pairs and rounds. Each case:
# the file, the pairs and rounds, the movement file, its size (10 bytes a
# table and round), the pages (nine cards to a page) and the pause rows: none
# with an even number of pairs; in the 13-pair Mitchell the empty East-West
# seat meets each of the 7 North-South pairs once, and the East-West pairs
# never sit out.
while read -r movement pairs rounds stem size pages pauses; do
    folder=$work/text-$pairs
    "$top/tools/make_cards.sh" "$top/tests/movements/$movement" "$folder" > "$folder.said"
    cat "$folder.said"
    expect_runs "$folder.said" "movetext $movement" "-p$pairs -r$rounds"
    grep -q movegen "$folder.said" && { echo "$movement: movegen ran"; exit 1; }
    for file in cards.pdf "$movement" movetext-report.txt "$stem.fr" "$stem.tue" \
        "bri${stem#brip}a.ps" "bri${stem#brip}a.tex"; do
        test -s "$folder/$file" || { echo "$movement: missing $file"; exit 1; }
        grep -q "$file" "$folder.said" || { echo "$movement: not named at the end: $file"; exit 1; }
    done
    cmp -s "$top/tests/movements/$movement" "$folder/$movement" ||
        { echo "$movement: the copy differs from the movement"; exit 1; }
    test "$(stat -c %s "$folder/$stem.fr")" -eq "$size" ||
        { echo "$movement: $stem.fr is not $size bytes"; exit 1; }
    cmp -s "$folder/$stem.fr" "$folder/$stem.tue" ||
        { echo "$movement: $stem.tue is not a copy of $stem.fr"; exit 1; }
    head -1 "$folder/movetext-report.txt" |
        grep -qx "movetext: $pairs pairs with $rounds rounds $(((pairs + 1) / 2)) tables" ||
        { echo "$movement: movetext's report is not of $pairs pairs with $rounds rounds"; exit 1; }
    for report in pdfcards-report.txt pscards-report.txt texcards-report.txt; do
        head -1 "$folder/$report" | grep -q ": $pairs pairs with $rounds rounds$" ||
            { echo "$movement: $report is not of $pairs pairs with $rounds rounds"; exit 1; }
    done
    test ! -s "$folder/movetext-findings.txt" || { echo "$movement gave check findings"; exit 1; }
    test "$(tail -n 1 "$folder.said")" = 'check findings: 0' ||
        { echo "$movement: the last line does not count the check findings"; exit 1; }
    test "$(pdf_pages "$folder/cards.pdf")" = "$pages" ||
        { echo "$movement: cards.pdf does not hold $pages pages"; exit 1; }
    test "$(cat "$folder"/bri*.ps | grep -c '(Pause)')" -eq "$pauses" ||
        { echo "$movement: the PostScript cards do not hold $pauses pause rows"; exit 1; }
    if command -v pdftotext > /dev/null || [ "${REQUIRE_REAL_CLIENTS:-}" = 1 ]; then
        test "$(pdftotext "$folder/cards.pdf" - | grep -c Pause)" -eq "$pauses" ||
            { echo "$movement: cards.pdf does not show $pauses pause rows"; exit 1; }
    fi
done << 'EOF'
balanced-8-pairs.asc 8 7 brip0407 280 1 0
mitchell-14-pairs.asc 14 7 brip0707 490 2 0
mitchell-13-pairs.asc 13 7 brip0707 490 2 7
EOF

# Counts instead of a movement: the library's movement for them, named in
# the first line. Each case: the arguments, the file it must take, the line
# that runs the program reading it, the card switches and the pages of
# cards.pdf (nine cards to a page), each with _ for a blank. 16 pairs in 9
# rounds take the search's default file, not its fairer one with 10 board
# sets; 9 pairs in 9 rounds the round robin the search found fairer than
# the ring description; 14 pairs without -r the round robin of 13 rounds,
# the ring description, as no search beat it.
blanks() { printf '%s' "$1" | tr _ ' '; }
while read -r arguments file maker switches pages; do
    folder=$work/library$(printf '%s' "$arguments" | tr -d _)
    # shellcheck disable=SC2046
    "$top/tools/make_cards.sh" $(blanks "$arguments") "$folder" > "$folder.said"
    cat "$folder.said"
    first=$(head -n 1 "$folder.said")
    case $first in
        "== the library's movement for "*": examples/$file") ;;
        *) echo "$arguments: the first line does not name examples/$file: $first"; exit 1 ;;
    esac
    expect_runs "$folder.said" "$(blanks "$maker")" "$(blanks "$switches")"
    cmp -s "$top/examples/$file" "$folder/$file" ||
        { echo "$arguments: the copy differs from examples/$file"; exit 1; }
    test "$(pdf_pages "$folder/cards.pdf")" = "$pages" ||
        { echo "$arguments: cards.pdf does not hold $pages pages"; exit 1; }
done << 'EOF'
-p16_-r9 club-16-pairs-09-rounds.asc movetext_club-16-pairs-09-rounds.asc -p16_-r9 2
16_09 club-16-pairs-09-rounds.asc movetext_club-16-pairs-09-rounds.asc -p16_-r9 2
9_9 round-robin-09-pairs.asc movetext_round-robin-09-pairs.asc -p9_-r9 1
-p14 fair07.txt movegen_-p14_-r13_-b13 -p14_-r13 2
EOF
# Counts the library does not hold are refused before any folder is made.
status=0
"$top/tools/make_cards.sh" -p16 -r11 "$work/library-none" > "$work/said-none" \
    2> "$work/complained-none" || status=$?
test "$status" -eq 1 || { echo "-p16 -r11 ended with status $status"; exit 1; }
grep -qx 'make_cards: the library holds no movement for 16 pairs in 11 rounds; examples/index.md lists those it holds, and movesearch -p16 -r11 finds one' \
    "$work/complained-none" || { echo "-p16 -r11 was not refused"; cat "$work/complained-none"; exit 1; }
test ! -e "$work/library-none" || { echo "-p16 -r11 made a folder"; exit 1; }

# -- A clean copy of the project, as a fresh clone has it (the files git
# knows, without build/ and out/), on a machine without Ghostscript and
# LaTeX: a PATH of every command there is but gs, ps2pdf, pdflatex, latex and
# their kin. The main command builds the programs itself and still ends with
# the PDF to print.
unset MOVEGEN MOVETEXT PDFCARDS PSCARDS TEXCARDS
clean=$work/clean
mkdir "$clean"
if command -v git > /dev/null && git -C "$top" rev-parse --is-inside-work-tree > /dev/null 2>&1
then
    (cd "$top" && git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -T - -cf -) | tar -C "$clean" -xf -
else
    (cd "$top" && tar --exclude=./build --exclude=./out -cf - .) | tar -C "$clean" -xf -
fi
test ! -e "$clean/build" || { echo "the clean copy holds a build"; exit 1; }
commands=$work/commands
mkdir "$commands"
old_ifs=$IFS
IFS=:
for folder in $PATH; do
    for program in "$folder"/*; do
        name=${program##*/}
        case $name in gs | gs[a-z]* | ps2* | pdf2ps | *latex* | *tex) continue ;; esac
        if [ -x "$program" ] && [ ! -d "$program" ] && [ ! -e "$commands/$name" ]; then
            ln -s "$program" "$commands/$name"
        fi
    done
done
IFS=$old_ifs
for missing in gs ps2pdf pdflatex latex; do
    if PATH=$commands command -v "$missing" > /dev/null; then
        echo "the PATH without Ghostscript and LaTeX holds $missing"
        exit 1
    fi
done
status=0
PATH=$commands "$clean/tools/make_cards.sh" "$clean/examples/fair07.txt" "$work/clean-cards" \
    > "$work/said-clean" 2> "$work/complained-clean" || status=$?
cat "$work/said-clean"
cat "$work/complained-clean"
test "$status" -eq 0 || { echo "the clean copy's main command ended with status $status"; exit 1; }
grep -qx '== building the programs' "$work/said-clean" ||
    { echo "the clean copy's main command built nothing"; exit 1; }
test -x "$clean/build/cards/pdfcards/pdfcards" ||
    { echo "the clean copy's build holds no pdfcards"; exit 1; }
grep -qx "(Ghostscript's ps2pdf is not installed: no PDF of the PostScript cards)" \
    "$work/said-clean" || { echo "the main command did not say that ps2pdf is missing"; exit 1; }
grep -qx '(pdflatex is not installed: no PDF of the LaTeX cards)' "$work/said-clean" ||
    { echo "the main command did not say that pdflatex is missing"; exit 1; }
sed -n '/^Written to /{n;p;}' "$work/said-clean" | grep -qx \
    '  cards.pdf: all guide cards in one PDF, the file to print' ||
    { echo "the clean copy's list does not start with cards.pdf"; exit 1; }
grep -q 'cards-postscript\|cards-latex' "$work/said-clean" &&
    { echo "a PDF of Ghostscript or LaTeX is named without either"; exit 1; }
for pdf in cards-postscript.pdf cards-latex.pdf; do
    test ! -e "$work/clean-cards/$pdf" || { echo "$pdf was written without its tool"; exit 1; }
done
test "$(pdf_pages "$work/clean-cards/cards.pdf")" = 2 ||
    { echo "the clean copy's cards.pdf does not hold 2 pages"; exit 1; }
test "$(tail -n 1 "$work/said-clean")" = 'check findings: 0' ||
    { echo "the clean copy's last line does not count the check findings"; exit 1; }
echo "all checks passed"
