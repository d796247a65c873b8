#!/usr/bin/env bash
# From a movement to printable guide cards in one go:
#   tools/make_cards.sh [movement] [output folder]
#   tools/make_cards.sh -pP [-rR] [output folder], or P R [output folder]
# The movement is a description for movegen (examples/fair07.txt, the 14-pair
# movement, by default) or, in a file whose name ends in .asc, a movement in
# the text format that movetext reads. Builds the programs in build/cards
# where they are not built yet (the preset "cards", see below; MOVEMENTS_BIN
# names another build), then in a fresh output folder runs movegen on the
# description, or movetext on the text, copies the movement file to the name
# the card programs read, and writes the cards: cards.pdf, the PDF to print,
# with pdfcards, which needs no other program, the PostScript and the LaTeX
# cards, and, where Ghostscript and LaTeX are installed, a PDF of each. When a
# step fails, or movegen's generation reports a broken movement, or the run is
# interrupted, it shows why and names the folder that holds what was written
# so far. Its last line counts the check findings by kind.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# The library's movement for the counts at the head of the arguments, "-p16
# -r9" (taken in order as the programs take them: -p also sets the rounds of
# a round robin) or "16 9": the search's default file of the format,
# examples/club-PP-pairs-RR-rounds.asc, in which the pairs sit freely; for a
# round robin examples/round-robin-PP-pairs.asc where the search found one
# fairer than the ring description, else that description. Sets
# library_file and library_words, the arguments it took; false where the
# arguments start with no counts.
library_movement() { # arguments...
    local pairs=14 rounds=13 word
    library_words=0
    if [[ ${1:-} =~ ^[0-9]+$ && ${2:-} =~ ^[0-9]+$ ]]; then
        pairs=$((10#$1)) rounds=$((10#$2)) library_words=2
    else
        for word in "$@"; do
            if [[ $word =~ ^-p([0-9]+)$ ]]; then
                pairs=$((10#${BASH_REMATCH[1]}))
                rounds=$((pairs % 2 == 1 ? pairs : pairs - 1))
            elif [[ $word =~ ^-r([0-9]+)$ ]]; then
                rounds=$((10#${BASH_REMATCH[1]}))
            else
                break
            fi
            library_words=$((library_words + 1))
        done
    fi
    [ "$library_words" -gt 0 ] || return 1
    local round_robin=$((pairs % 2 == 1 ? pairs : pairs - 1)) name
    name=$(printf 'club-%02d-pairs-%02d-rounds' "$pairs" "$rounds")
    if [ "$rounds" -eq "$round_robin" ]; then
        name=$(printf 'round-robin-%02d-pairs' "$pairs")
        if [ ! -f "$top/examples/$name.asc" ]; then
            name=$(printf 'fair%02d' $(((pairs + 1) / 2)))
            [ $((pairs % 2)) -eq 0 ] || name=$name-$pairs-pairs
        fi
    fi
    library_file=$top/examples/$name.asc
    [ -f "$library_file" ] || library_file=$top/examples/$name.txt
    if [ ! -f "$library_file" ]; then
        echo "make_cards: the library holds no movement for $pairs pairs in $rounds rounds;" \
            "examples/index.md lists those it holds, and movesearch -p$pairs -r$rounds finds one" >&2
        exit 1
    fi
    local others=("$top/examples/$name"-*.asc)
    echo "== the library's movement for $pairs pairs in $rounds rounds:" \
        "examples/${library_file##*/}"
    if [ -f "${others[0]}" ]; then
        echo "   (also in examples/index.md: ${others[*]##*/})"
    fi
}
if library_movement "$@"; then
    set -- "$library_file" "${@:library_words+1}"
fi
description=$(realpath "${1:-$top/examples/fair07.txt}")
# A name ending in .asc, in capital or small letters as movetext takes it, is
# a movement in the text format.
given_name=$(basename "$description")
case $given_name in
    *.[aA][sS][cC]) text_movement=1 name=${given_name%.???} ;;
    *) text_movement=0 name=$(basename "$description" .txt) ;;
esac
output=${2:-$top/out/$name-$(date +%Y%m%d-%H%M%S)}

# The description's first line says how to run it: "... movegen -p14 -b13";
# the text's header holds the pairs and the rounds: "14  7  7  7 0".
# shellcheck source=SCRIPTDIR/example_switches.sh
. "$(dirname "$0")/example_switches.sh"

# A name as the messages show it, as the programs show one: every byte
# outside printable ASCII written as \xHH, so that a crafted name cannot
# reach the terminal as a control sequence.
shown() { # text
    local LC_ALL=C
    local text=$1 out='' c i
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case $c in
            [' '-'~']) out+=$c ;;
            *)
                printf -v c '\\x%02x' "'$c"
                out+=$c
                ;;
        esac
    done
    printf '%s' "$out"
}

# Only a regular file has an end: a link to /dev/zero, a device or a pipe
# that is fed forever would keep the command reading.
if [ ! -r "$description" ]; then
    echo "make_cards: cannot read the description $(shown "$description")" >&2
    exit 1
fi
if [ ! -f "$description" ]; then
    echo "make_cards: cannot read the description $(shown "$description"):" \
        "it is not a regular file" >&2
    exit 1
fi
# The first line is short, the switches or the header; one longer than this
# is no such line, and is not read to its end.
longest_first_line=4096
first_line_bytes=$(head -c $((longest_first_line + 1)) -- "$description" | head -n 1 |
    tr -d '\n' | wc -c)
if [ "$first_line_bytes" -gt "$longest_first_line" ]; then
    echo "make_cards: the first line of $(shown "$description") is longer than" \
        "$longest_first_line bytes" >&2
    exit 1
fi
if [ "$text_movement" = 1 ]; then
    if ! example_read_header "$description"; then
        echo "make_cards: the first line of $(shown "$description") is no header" \
            "'pairs tables rounds board-groups 0'" >&2
        exit 1
    fi
    maker=movetext
else
    if ! example_read "$description"; then
        echo "make_cards: the first line of $(shown "$description") does not say" \
            "'movegen -pN -bN'" >&2
        exit 1
    fi
    maker=movegen
fi
tables=$example_tables
stem=$example_stem
card_switches=("${example_card_switches[@]}")
movegen_switches=("${example_movegen_switches[@]}")

# MOVEMENTS_BIN names another build to take the programs from; MOVEGEN,
# MOVETEXT, PDFCARDS, PSCARDS and TEXCARDS name the programs themselves.
bin=${MOVEMENTS_BIN:-$top/build/cards}
movegen=${MOVEGEN:-$bin/movegen/movegen}
movetext=${MOVETEXT:-$bin/movetext/movetext}
pdfcards=${PDFCARDS:-$bin/pdfcards/pdfcards}
pscards=${PSCARDS:-$bin/pscards/pscards}
texcards=${TEXCARDS:-$bin/texcards/texcards}
if [ "$maker" = movetext ]; then maker_program=$movetext; else maker_program=$movegen; fi
if [ -z "${MOVEMENTS_BIN:-}" ] && { [ ! -x "$maker_program" ] || [ ! -x "$pdfcards" ] ||
    [ ! -x "$pscards" ] || [ ! -x "$texcards" ]; }; then
    echo "== building the programs"
    # The preset "cards" is a release build of the programs alone in
    # build/cards, without -Werror and without the tests: the presets the
    # developers and CI build with turn every warning into an error, and on a
    # user's machine a newer compiler with a new warning would stop here
    # although the programs build and run; the tests would ask for GoogleTest,
    # which making cards does not need. It builds movegen and movetext both,
    # so that the next run finds either. The presets are found only in the
    # project's own folder.
    if ! (cd "$top" && cmake --preset cards > /dev/null &&
        cmake --build --preset cards --target movegen movetext pdfcards pscards texcards \
            > /dev/null); then
        echo "make_cards: building the programs in $(shown "$top") failed" >&2
        exit 1
    fi
fi

if [ -e "$output" ]; then
    echo "make_cards: $(shown "$output") exists already; name a fresh folder" >&2
    exit 1
fi
if ! mkdir -p -- "$output" 2> /dev/null || ! cd -- "$output"; then
    echo "make_cards: cannot make the output folder $(shown "$output")" >&2
    exit 1
fi
# From here on every way of stopping early names the folder, an interruption
# too.
trap 'if [ "$?" -ne 0 ]; then echo "make_cards: the partial output is in $(shown "$output")" >&2; fi' EXIT
trap 'echo "make_cards: interrupted" >&2; exit 130' INT
trap 'echo "make_cards: terminated" >&2; exit 143' TERM
trap 'echo "make_cards: hung up" >&2; exit 129' HUP

# Ends the run after a failed step; the reason comes first.
stop() {
    echo "make_cards: $1" >&2
    exit 1
}

# Counts the lines of movegen's (or movetext's) error stream that match the
# pattern, kind by kind in the order of movegen's messages: "12 (6 playing
# again board set, 6 playing multiple times versus)", or "0". A flood that
# movetext sums up, its first lines, then "N check findings in all, ..." and
# "N KIND" a kind, counts as the sum says.
count_by_kind() { # pattern < lines
    awk -v wanted="$1" '
        BEGIN {
            n = split("bad oldv|bad p|bad v|playing versus ourself|missing versus|bad versus|" \
                      "playing NS/NS|playing EW/EW|playing different boards|" \
                      "playing multiple times versus|missing board set|playing again board set|" \
                      "playing board set same round|missing table|other", kind, "|")
            split(": bad oldv=|: bad p=|: bad v=|: playing versus ourself$|: missing versus for |" \
                  ": bad versus$|, playing NS/NS at table |, playing EW/EW at table |" \
                  ", playing different boards at table |, playing multiple times versus |" \
                  ": missing board set for |, playing again board set |" \
                  ", playing board set [0-9]+ same round$|: missing table for ", pattern, "|")
        }
        $0 ~ wanted && $0 ~ /^[^:]*: [0-9]+ check findings in all, / {
            split("", count)
            line = $0
            sub(/^[^:]*: /, "", line)
            total = line + 0
            summed = 1
            next
        }
        summed && /^[^:]*: [0-9]+ [a-z]/ {
            line = $0
            sub(/^[^:]*: /, "", line)
            times = line + 0
            sub(/^[0-9]+ /, "", line)
            k = n
            for (i = 1; i < n; i++) {
                if (kind[i] == line) { k = i; break }
            }
            count[k] += times
            next
        }
        $0 ~ wanted {
            k = n
            for (i = 1; i < n; i++) {
                if ($0 ~ pattern[i]) { k = i; break }
            }
            count[k]++
            total++
        }
        END {
            printf "%d", total
            separator = " ("
            for (i = 1; i <= n; i++) {
                if (count[i] > 0) { printf "%s%d %s", separator, count[i], kind[i]; separator = ", " }
            }
            if (total > 0) printf ")"
        }'
}

if [ "$maker" = movetext ]; then
    # movetext takes the text's name as it is; one that starts with a hyphen
    # would be a switch to it.
    copied=$given_name
    case $copied in -*) copied=./$copied ;; esac
    cp "$description" "$copied"
    maker_switches=("$copied")
else
    copied=$(printf 'fair%02d.txt' "$tables")
    cp "$description" "$copied"
    maker_switches=("${movegen_switches[@]}")
    # A number too large for its field is read as 32767, which movegen
    # refuses: it is given the words as written, so that its message shows
    # the number so.
    for number in "$example_pairs" "$example_rounds" "$example_board_sets"; do
        if [ "$number" = 32767 ]; then maker_switches=("${example_switches[@]}"); fi
    done
fi

# movegen and movetext print the report alike and their check findings on
# the error stream, a line each, in the same words.
echo "== $maker $(shown "${maker_switches[*]}")"
status=0
"$maker_program" "${maker_switches[@]}" > "$maker-report.txt" 2> "$maker-findings.txt" ||
    status=$?
if [ "$status" -ne 0 ]; then
    # Its message is the last thing the program wrote; check findings may
    # come before it, and there may be many.
    shown=5
    lines=$(wc -l < "$maker-findings.txt")
    if [ "$lines" -gt "$shown" ]; then
        echo "make_cards: $maker-findings.txt holds $((lines - shown)) more lines before these" >&2
    fi
    tail -n "$shown" "$maker-findings.txt" >&2
    stop "$maker ended with status $status"
fi
# The generation's diagnostics (bad oldv, bad p, bad v) mean that the
# description left a pair on no table line or a table without pairs: movegen
# goes on and ends with status 0, but its movement file is garbage, and so
# would be the cards. movetext generates nothing and refuses what the movement
# file cannot hold, so its findings are check findings alone.
generation_failed=': bad (oldv|p|v)='
if [ "$maker" = movegen ]; then
    diagnostics=$(awk -v failed="$generation_failed" '$0 ~ failed { n++ } END { print n + 0 }' \
        movegen-findings.txt)
    if [ "$diagnostics" -gt 0 ]; then
        shown=5
        awk -v failed="$generation_failed" -v shown="$shown" '$0 ~ failed && ++n <= shown' \
            movegen-findings.txt >&2
        if [ "$diagnostics" -gt "$shown" ]; then
            echo "make_cards: movegen-findings.txt holds $((diagnostics - shown)) more of these lines" >&2
        fi
        stop "the movement is broken, movegen's generation diagnostics: $(count_by_kind \
            "$generation_failed" < movegen-findings.txt); no cards made"
    fi
fi
cp "$stem.fr" "$stem.tue" || stop "$maker wrote no $stem.fr"

# The PDF to print, from pdfcards, which needs no program of its own to make
# it: the program names it bri<TT><RR>.pdf, and here it takes the one name
# that is the same for every movement.
echo "== pdfcards ${card_switches[*]}"
"$pdfcards" "${card_switches[@]}" > pdfcards-report.txt ||
    stop "pdfcards ended with status $?"
[ -f "bri${stem#brip}.pdf" ] || stop "pdfcards wrote no bri${stem#brip}.pdf"
mv "bri${stem#brip}.pdf" cards.pdf
# The director's sheet for the wall: the whole movement, a row a round and a
# column a table.
"$pdfcards" -m "${card_switches[@]}" > /dev/null || stop "pdfcards -m ended with status $?"
[ -f "brm${stem#brip}.pdf" ] || stop "pdfcards -m wrote no brm${stem#brip}.pdf"
mv "brm${stem#brip}.pdf" sheet.pdf
# A card for every table, which stays on the table.
"$pdfcards" -t "${card_switches[@]}" > /dev/null || stop "pdfcards -t ended with status $?"
[ -f "brt${stem#brip}.pdf" ] || stop "pdfcards -t wrote no brt${stem#brip}.pdf"
mv "brt${stem#brip}.pdf" tables.pdf
# A traveller for every board, on which the tables write their scores, and
# the set-up: which board set goes to which table before round 1.
"$pdfcards" -z "${card_switches[@]}" > /dev/null || stop "pdfcards -z ended with status $?"
[ -f "brz${stem#brip}.pdf" ] || stop "pdfcards -z wrote no brz${stem#brip}.pdf"
mv "brz${stem#brip}.pdf" travellers.pdf
[ -f "brs${stem#brip}.pdf" ] || stop "pdfcards -z wrote no brs${stem#brip}.pdf"
mv "brs${stem#brip}.pdf" setup.pdf

echo "== pscards ${card_switches[*]} and texcards ${card_switches[*]}"
"$pscards" "${card_switches[@]}" > pscards-report.txt ||
    stop "pscards ended with status $?"
"$texcards" "${card_switches[@]}" > texcards-report.txt ||
    stop "texcards ended with status $?"
# The same cards once more, each program's pages in one file, for the PDFs.
mkdir single
cp "$stem.tue" single/
(cd single && "$pscards" "${card_switches[@]}" -s > /dev/null) ||
    stop "pscards -s ended with status $?"
(cd single && "$texcards" "${card_switches[@]}" -s > /dev/null) ||
    stop "texcards -s ended with status $?"

pdfs=()
if command -v ps2pdf > /dev/null; then
    ps2pdf -sPAPERSIZE=a4 "single/$stem.ps" cards-postscript.pdf ||
        stop "ps2pdf ended with status $?"
    pdfs+=("cards-postscript.pdf: the PostScript cards in one PDF, made by Ghostscript")
else
    echo "(Ghostscript's ps2pdf is not installed: no PDF of the PostScript cards)"
fi
if command -v pdflatex > /dev/null; then
    (cd single && pdflatex -interaction=nonstopmode -halt-on-error "$stem.tex" > /dev/null) ||
        stop "pdflatex ended with status $?; its log is single/$stem.log"
    cp "single/$stem.pdf" cards-latex.pdf
    pdfs+=("cards-latex.pdf: the LaTeX cards in one PDF, made by pdflatex")
else
    echo "(pdflatex is not installed: no PDF of the LaTeX cards)"
fi
rm -rf single

echo
echo "Written to $(shown "$output"):"
echo "  cards.pdf: all guide cards in one PDF, the file to print"
echo "  tables.pdf: a card for every table, who sits there and where the boards go, round by round"
echo "  setup.pdf: which board set goes to which table before round 1, and which wait on the stand"
echo "  travellers.pdf: a traveller for every board, its games in playing order"
echo "  sheet.pdf: the whole movement on a sheet for the wall, by table and by pair"
if [ "$maker" = movetext ]; then
    echo "  $(shown "${copied#./}"): the movement in the text format"
else
    echo "  $copied: the movement description"
fi
echo "  $maker-report.txt: $maker's analysis report"
echo "  $maker-findings.txt: its check findings, a line each"
echo "  $stem.fr and $stem.tue: the movement file, under $maker's name and the card programs'"
echo "  pdfcards-report.txt, pscards-report.txt, texcards-report.txt: the card programs' reports"
postscript_pages=(bri*.ps)
latex_pages=(bri*.tex)
echo "  ${postscript_pages[*]}: the PostScript cards, a file a page"
echo "  ${latex_pages[*]}: the LaTeX cards, a file a page"
for pdf in "${pdfs[@]}"; do
    echo "  $pdf"
done
# Not fatal, as some movements cannot avoid them, but worth seeing.
echo "check findings: $(count_by_kind '.' < "$maker-findings.txt")"
