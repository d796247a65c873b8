#!/bin/sh
# Runs the main command where it used to go wrong: switches on the
# description's first line beyond -p and -b, a description movegen rejects, a
# card program that fails, a start from another folder before anything is
# built, a movement in the text format with check findings, one movetext
# refuses and one without a header, inputs that never end, names with control
# bytes, an output folder that cannot be made, an interrupted run and a
# number too large for its field. Checks what it says, its status and the
# files it leaves:
#   tools/tests/make_cards_faults_test.sh BUILD_DIR
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# The 8-pair round robin of examples/fair04.txt under a first line of the
# case's own. Its first five rounds alone are a movement without findings too,
# as every check on them is a check already passed by the whole.
write_description() { # file first-line pair-line
    cat > "$1" << EOF
$2
1 1 8 6
2 2 6 5
3 3 4 4
4 5 7 2
$3
EOF
}

# A folder of programs for MOVEMENTS_BIN: the built ones, or for the program
# named a stand-in that notes its switches, says "$program: out of paper" and
# ends with status 1.
make_bin() { # folder [program]
    for tool in movegen movetext pdfcards pscards texcards; do
        mkdir -p "$1/$tool"
        if [ "$tool" = "${2:-}" ]; then
            printf '#!/bin/sh\necho "$*" > "%s/%s-switches"\necho "%s: out of paper" >&2\nexit 1\n' \
                "$1" "$tool" "$tool" > "$1/$tool/$tool"
            chmod +x "$1/$tool/$tool"
        else
            ln -s "$build/$tool/$tool" "$1/$tool/$tool"
        fi
    done
}

# Runs the main command in the case's folder on its description.txt (or the
# movement named), writing to the folder "cards" there, with the programs of
# the bin folder (none: the command's own build); keeps stdout, stderr and
# the status.
run_main() { # case-folder bin-folder [main-command [movement]]
    status=0
    (
        cd "$1"
        if [ -n "$2" ]; then export MOVEMENTS_BIN="$2"; else unset MOVEMENTS_BIN; fi
        "${3:-$top/tools/make_cards.sh}" "${4:-description.txt}" cards > said 2> complained
    ) || status=$?
    echo "$status" > "$1/status"
}

# Compares a file the run left with the text expected, word for word.
expect_file() { # case-folder file expected-text
    printf '%s' "$3" > "$1/expected"
    diff -u "$1/expected" "$1/$2" > "$1/diff" ||
        { fail "$(basename "$1"): $2 differs:"; cat "$1/diff"; }
}

expect_status() { # case-folder status
    test "$(cat "$1/status")" = "$2" ||
        fail "$(basename "$1"): status $(cat "$1/status"), expected $2"
}

# What the main command says at the end of a run that wrote everything.
pdf_notes=''
pdf_lines=''
if command -v ps2pdf > /dev/null; then
    pdf_lines="  cards-postscript.pdf: the PostScript cards in one PDF, made by Ghostscript
"
else
    pdf_notes="(Ghostscript's ps2pdf is not installed: no PDF of the PostScript cards)
"
fi
if command -v pdflatex > /dev/null; then
    pdf_lines="$pdf_lines  cards-latex.pdf: the LaTeX cards in one PDF, made by pdflatex
"
else
    pdf_notes="$pdf_notes(pdflatex is not installed: no PDF of the LaTeX cards)
"
fi
listing() { # folder tables stem [check-findings]
    text_listing "$1" "fair$2.txt: the movement description" movegen "$3" "${4:-0}"
}
# The same for a run of the program named on the input the line names.
text_listing() { # folder input-line program stem check-findings
    printf '%s\nWritten to %s:\n' "$pdf_notes" "$1"
    printf '  cards.pdf: all guide cards in one PDF, the file to print\n'
    printf '  tables.pdf: a card for every table, who sits there and where the boards go, round by round\n'
    printf '  setup.pdf: which board set goes to which table before round 1, and which wait on the stand\n'
    printf '  travellers.pdf: a traveller for every board, its games in playing order\n'
    printf '  sheet.pdf: the whole movement on a sheet for the wall, by table and by pair\n'
    printf '  %s\n' "$2"
    printf "  %s-report.txt: %s's analysis report\n" "$3" "$3"
    printf '  %s-findings.txt: its check findings, a line each\n' "$3"
    printf "  %s.fr and %s.tue: the movement file, under %s's name and the card programs'\n" \
        "$4" "$4" "$3"
    printf "  pdfcards-report.txt, pscards-report.txt, texcards-report.txt: the card programs' reports\n"
    printf '  bri%sa.ps: the PostScript cards, a file a page\n' "${4#brip}"
    printf '  bri%sa.tex: the LaTeX cards, a file a page\n' "${4#brip}"
    printf '%s' "$pdf_lines"
    printf 'check findings: %s\n' "$5"
}
# The files of such a run, as "LC_ALL=C ls" lists them.
written_files() { # stem [input program]
    {
        printf '%s\n' "bri${1#brip}a.ps" "bri${1#brip}a.tex" "$1.fr" "$1.tue" cards.pdf \
            "${2:-fair04.txt}" "${3:-movegen}-findings.txt" "${3:-movegen}-report.txt" \
            pdfcards-report.txt pscards-report.txt texcards-report.txt sheet.pdf tables.pdf \
            setup.pdf travellers.pdf
        if command -v pdflatex > /dev/null; then echo cards-latex.pdf; fi
        if command -v ps2pdf > /dev/null; then echo cards-postscript.pdf; fi
    } | LC_ALL=C sort | tr '\n' ' '
}

list_files() { # case-folder
    (cd "$1/cards" && LC_ALL=C ls | tr '\n' ' ' > ../files)
}

# Checks a run that wrote everything: 8 pairs at 4 tables, one card page.
expect_written() { # case-folder rounds switches-said
    stem=brip04$(printf '%02d' "$2")
    expect_status "$1" 0
    expect_file "$1" said "== movegen $3
== pdfcards -p8 -r$2
== pscards -p8 -r$2 and texcards -p8 -r$2
$(listing cards 04 "$stem")
"
    expect_file "$1" complained ''
    list_files "$1"
    expect_file "$1" files "$(written_files "$stem")"
    if [ -f "$1/cards/$stem.fr" ]; then
        test "$(stat -c %s "$1/cards/$stem.fr")" -eq $((10 * 4 * $2)) ||
            fail "$(basename "$1"): $stem.fr is not $((10 * 4 * $2)) bytes"
        cmp -s "$1/cards/$stem.fr" "$1/cards/$stem.tue" ||
            fail "$(basename "$1"): $stem.tue is not a copy of $stem.fr"
    fi
    for card_program in pdfcards pscards texcards; do
        head -1 "$1/cards/$card_program-report.txt" > "$1/$card_program-first-line" \
            2> /dev/null || true
        expect_file "$1" "$card_program-first-line" "$card_program: 8 pairs with $2 rounds
"
    done
}

# -- Switches on the first line: every program runs with the description's
# pairs and rounds, and the file names follow them. A -p resets the rounds, as
# in movegen, and words that are no switch go nowhere.
while IFS='|' read -r case_name first_line pair_line rounds said_switches; do
    folder=$work/$case_name
    mkdir "$folder"
    write_description "$folder/description.txt" "$first_line" "$pair_line"
    run_main "$folder" "$build"
    expect_written "$folder" "$rounds" "$said_switches"
done << 'EOF'
rounds|# 8 pairs at 4 tables in 5 rounds: movegen -p8 -r5 -b7|8 EW 2 3 5|5|-p8 -r5 -b7
more-words|# 8 pairs at 4 tables in 7 rounds: movegen -p8 -b7 takes a second, then print|8 EW 2 3 5 7|7|-p8 -r7 -b7
rounds-before-pairs|# movegen -r5 -p8 -b7|8 EW 2 3 5 7|7|-p8 -r7 -b7
EOF

# The movement file of the 5-round run, 10 bytes a table and round, table by
# table. Byte 1 (from 0) is the board set: with 7 sets, table 1 starts at set
# 6, table 2 at 5, table 3 at 4 and table 4 at 2, each going up by one a round
# and from 7 back to 1. Bytes 2 and 4 are the North-South and East-West pairs:
# at table 1 pair 8 meets pairs 1 to 5 in turn, sitting East-West in rounds 1
# and 4 only.
if [ -f "$work/rounds/cards/brip0405.fr" ]; then
    od -An -v -tu1 -w10 "$work/rounds/cards/brip0405.fr" | awk '{ printf "%s ", $2 }' \
        > "$work/rounds/board-sets"
    expect_file "$work/rounds" board-sets "6 7 1 2 3 5 6 7 1 2 4 5 6 7 1 2 3 4 5 6 "
    od -An -v -tu1 -w10 -N50 "$work/rounds/cards/brip0405.fr" |
        awk '{ printf "%s/%s ", $3, $5 }' > "$work/rounds/table-1"
    expect_file "$work/rounds" table-1 "1/8 8/2 8/3 4/8 8/5 "
fi

# -- A description movegen rejects: its message on the terminal, the folder
# named, status 1, and no movement file.
while IFS='|' read -r case_name first_line pair_line message; do
    folder=$work/$case_name
    mkdir "$folder"
    write_description "$folder/description.txt" "$first_line" "$pair_line"
    run_main "$folder" "$build"
    expect_status "$folder" 1
    expect_file "$folder" said "== movegen -p8 -r5 -b7
"
    expect_file "$folder" complained "$(printf '%b' "$message")
make_cards: movegen ended with status 1
make_cards: the partial output is in cards
"
    list_files "$folder"
    expect_file "$folder" files "fair04.txt movegen-findings.txt movegen-report.txt "
    expect_file "$folder" cards/movegen-report.txt "movegen: 8 pairs with 5 rounds 4 tables

movegen: Reading from file 'fair04.txt'

"
done << 'EOF'
round-beyond-rounds|# movegen -p8 -r5 -b7|8 EW 2 3 5 7|movegen: Bad round in file 'fair04.txt' '7'
round-no-number|# movegen -p8 -r5 -b7|8 EW 2 3 x|reading 'x'\nmovegen: bad sscanf for r 'x'
EOF

# -- A description that movegen cannot generate from: pair 7 is on no table
# line (pair 5 stands there twice), so its round-1 cell is empty, and in each
# of rounds 2 to 7 the pair that takes over the empty seat finds no opponent
# there, which movegen says as "bad oldv= 0". It goes on and ends with
# status 0, but the main command stops: the first five lines shown, the rest
# counted, the folder named, status 1, and no cards.
folder=$work/broken-movement
mkdir "$folder"
cat > "$folder/description.txt" << 'EOF'
# movegen -p8 -b7
1 1 8 6
2 2 6 5
3 3 4 4
4 5 5 2
8 EW 2 3 5 7
EOF
run_main "$folder" "$build"
expect_status "$folder" 1
expect_file "$folder" said "== movegen -p8 -r7 -b7
"
expect_file "$folder" complained "movegen: bad oldv= 0
movegen: bad oldv= 0
movegen: bad oldv= 0
movegen: bad oldv= 0
movegen: bad oldv= 0
make_cards: movegen-findings.txt holds 1 more of these lines
make_cards: the movement is broken, movegen's generation diagnostics: 6 (6 bad oldv); no cards made
make_cards: the partial output is in cards
"
list_files "$folder"
expect_file "$folder" files "brip0407.fr fair04.txt movegen-findings.txt movegen-report.txt "

# A movegen that runs the real one and then reports lines of its own, exactly
# as movegen words them, and ends with status 0 as movegen does.
make_reporting_movegen() { # folder lines
    mkdir -p "$1/bin"
    make_bin "$1/bin"
    rm "$1/bin/movegen/movegen"
    printf '%s' "$2" > "$1/bin/reported"
    printf '#!/bin/sh\n"%s" "$@" 2> /dev/null || exit $?\ncat "%s" >&2\n' \
        "$build/movegen/movegen" "$1/bin/reported" > "$1/bin/movegen/movegen"
    chmod +x "$1/bin/movegen/movegen"
}

# -- Every kind of diagnostic among check findings: only the diagnostics are
# shown, each kind counted.
folder=$work/every-diagnostic
make_reporting_movegen "$folder" "movegen: pair 01/02, playing again board set 03 i= 5
movegen: bad p= 9
movegen: missing versus for pair 03 round 02
movegen: bad v= 0
movegen: bad versus
movegen: bad oldv= 0
"
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 EW 2 3 5 7"
run_main "$folder" "$folder/bin"
expect_status "$folder" 1
expect_file "$folder" complained "movegen: bad p= 9
movegen: bad v= 0
movegen: bad oldv= 0
make_cards: the movement is broken, movegen's generation diagnostics: 3 (1 bad oldv, 1 bad p, 1 bad v); no cards made
make_cards: the partial output is in cards
"
list_files "$folder"
expect_file "$folder" files "brip0407.fr fair04.txt movegen-findings.txt movegen-report.txt "

# -- Check findings of every kind are no reason to stop: the cards are made,
# and the last line counts the findings kind by kind, in the order of
# movegen's checks, a line it does not know as "other".
folder=$work/every-finding
make_reporting_movegen "$folder" "movegen: playing versus ourself
movegen: missing versus for pair 03 round 02
movegen: bad versus
movegen: pair 01/02, playing NS/NS at table 03
movegen: pair 02/02, playing NS/NS at table 03
movegen: pair 01/03, playing EW/EW at table 03
movegen: pair 01/02, playing different boards at table 03  4  5
movegen: pair 01/02, playing multiple times versus 04
movegen: missing board set for pair 01 round 02
movegen: pair 01/02, playing again board set 03 i= 5
movegen: pair 01/05, playing again board set 03 i= 2
movegen: pair 02/02, playing again board set 04 i= 6
movegen: pair 01/02, playing board set 03 same round
movegen: missing table for pair 01 round 02
movegen: a line of another kind
"
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 EW 2 3 5 7"
run_main "$folder" "$folder/bin"
expect_status "$folder" 0
expect_file "$folder" said "== movegen -p8 -r7 -b7
== pdfcards -p8 -r7
== pscards -p8 -r7 and texcards -p8 -r7
$(listing cards 04 brip0407 '15 (1 playing versus ourself, 1 missing versus, 1 bad versus, 2 playing NS/NS, 1 playing EW/EW, 1 playing different boards, 1 playing multiple times versus, 1 missing board set, 3 playing again board set, 1 playing board set same round, 1 missing table, 1 other)')
"
expect_file "$folder" complained ''

# -- A movegen that fails after many lines: the last five are shown, and the
# rest counted.
folder=$work/many-lines
mkdir -p "$folder/bin"
make_bin "$folder/bin"
rm "$folder/bin/movegen/movegen"
cat > "$folder/bin/movegen/movegen" << 'EOF'
#!/bin/sh
for line in 1 2 3 4 5 6; do echo "movegen: finding $line" >&2; done
echo "movegen: the message" >&2
exit 2
EOF
chmod +x "$folder/bin/movegen/movegen"
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 EW 2 3 5 7"
run_main "$folder" "$folder/bin"
expect_status "$folder" 1
expect_file "$folder" complained "make_cards: movegen-findings.txt holds 2 more lines before these
movegen: finding 3
movegen: finding 4
movegen: finding 5
movegen: finding 6
movegen: the message
make_cards: movegen ended with status 2
make_cards: the partial output is in cards
"

# -- A card program that fails: its own message, then which program and
# where the partial output is. It was called with the description's counts.
# pdfcards runs first, the PDF to print before the others.
for program in pdfcards pscards texcards; do
    folder=$work/failing-$program
    mkdir -p "$folder/bin"
    make_bin "$folder/bin" "$program"
    write_description "$folder/description.txt" "# movegen -p8 -r5 -b7" "8 EW 2 3 5"
    run_main "$folder" "$folder/bin"
    expect_status "$folder" 1
    card_lines="== pdfcards -p8 -r5
"
    if [ "$program" != pdfcards ]; then
        card_lines="$card_lines== pscards -p8 -r5 and texcards -p8 -r5
"
    fi
    expect_file "$folder" said "== movegen -p8 -r5 -b7
$card_lines"
    expect_file "$folder" complained "$program: out of paper
make_cards: $program ended with status 1
make_cards: the partial output is in cards
"
    expect_file "$folder" bin/$program-switches "-p8 -r5
"
done

# -- Started from another folder before the programs are built: cmake must
# run in the project's folder, with the preset "cards" and its folder
# build/cards. The stand-in cmake works only there, as cmake finds its presets
# only there; its build links the built programs. The main command is a copy
# beside its helper in the project's tools folder, as the other folder holds
# neither.
mkdir -p "$work/project/tools" "$work/fake-cmake" "$work/elsewhere"
project=$(cd "$work/project" && pwd -P)
cp "$top/tools/make_cards.sh" "$top/tools/example_switches.sh" "$project/tools/"
cat > "$work/fake-cmake/cmake" << EOF
#!/bin/sh
if [ "\$(pwd -P)" != "$project" ]; then
    echo "CMake Error: Could not read presets from \$(pwd -P):" >&2
    exit 1
fi
echo "\$*" >> "$work/cmake-calls"
if [ "\$1" = --build ]; then
    for program in movegen movetext pdfcards pscards texcards; do
        mkdir -p "build/cards/\$program"
        ln -s "$build/\$program/\$program" "build/cards/\$program/\$program"
    done
fi
EOF
chmod +x "$work/fake-cmake/cmake"
folder=$work/elsewhere
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 EW 2 3 5 7"
(PATH="$work/fake-cmake:$PATH" && run_main "$folder" '' "$project/tools/make_cards.sh")
expect_status "$folder" 0
expect_file "$folder" said "== building the programs
== movegen -p8 -r7 -b7
== pdfcards -p8 -r7
== pscards -p8 -r7 and texcards -p8 -r7
$(listing cards 04 brip0407)
"
expect_file "$folder" complained ''
cp "$work/cmake-calls" "$folder/cmake-calls" 2> /dev/null || true
expect_file "$folder" cmake-calls "--preset cards
--build --preset cards --target movegen movetext pdfcards pscards texcards
"
test -s "$folder/cards/bri0407a.ps" || fail "elsewhere: no cards in $folder/cards"
test -s "$folder/cards/cards.pdf" || fail "elsewhere: no cards.pdf in $folder/cards"

# -- A pdfcards that ends with status 0 but writes no PDF: no cards.pdf, and
# the main command says so.
folder=$work/pdfcards-writes-nothing
mkdir -p "$folder/bin"
make_bin "$folder/bin"
rm "$folder/bin/pdfcards/pdfcards"
printf '#!/bin/sh\necho "pdfcards: 8 pairs with 7 rounds"\n' > "$folder/bin/pdfcards/pdfcards"
chmod +x "$folder/bin/pdfcards/pdfcards"
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 EW 2 3 5 7"
run_main "$folder" "$folder/bin"
expect_status "$folder" 1
expect_file "$folder" complained "make_cards: pdfcards wrote no bri0407.pdf
make_cards: the partial output is in cards
"
test ! -e "$folder/cards/cards.pdf" || fail "pdfcards-writes-nothing: a cards.pdf was left"

# Runs the main command with the build's programs on a text movement, the
# standard input, in a file of the name given in the case's folder.
run_text() { # case-name file-name < movement
    folder=$work/$1
    mkdir "$folder"
    cat > "$folder/$2"
    run_main "$folder" "$build" '' "$2"
}

# -- A movement in the text format, with capital letters in .ASC as movetext
# takes them: movetext instead of movegen, the card programs with the
# header's 4 pairs and 2 rounds. Pairs 1 and 2, and 3 and 4, meet in both
# rounds, so each of the four pairs reports its opponent again in round 1 and
# in round 2: 8 check findings of one kind, round by round and pair by pair,
# which do not stop the cards. The board groups change at every table, and
# the two tables play different ones, so there is no other finding.
run_text text-movement repeats.ASC << 'END'
4 2 2 2 0
# Two rounds in which everybody meets the same opponent.
1-2 A  3-4 B
1-2 B  3-4 A
END
expect_status "$folder" 0
expect_file "$folder" said "== movetext repeats.ASC
== pdfcards -p4 -r2
== pscards -p4 -r2 and texcards -p4 -r2
$(text_listing cards 'repeats.ASC: the movement in the text format' movetext brip0202 \
    '8 (8 playing multiple times versus)')
"
expect_file "$folder" complained ''
expect_file "$folder" cards/movetext-findings.txt "movetext: pair 01/01, playing multiple times versus 02
movetext: pair 02/01, playing multiple times versus 01
movetext: pair 03/01, playing multiple times versus 04
movetext: pair 04/01, playing multiple times versus 03
movetext: pair 01/02, playing multiple times versus 02
movetext: pair 02/02, playing multiple times versus 01
movetext: pair 03/02, playing multiple times versus 04
movetext: pair 04/02, playing multiple times versus 03
"
list_files "$folder"
expect_file "$folder" files "$(written_files brip0202 repeats.ASC movetext)"
test "$(stat -c %s "$folder/cards/brip0202.fr" 2> /dev/null)" = 40 ||
    fail "text-movement: brip0202.fr is not 40 bytes (10 a table and round)"
for card_program in pdfcards pscards texcards; do
    head -1 "$folder/cards/$card_program-report.txt" > "$folder/$card_program-first-line" \
        2> /dev/null || true
    expect_file "$folder" "$card_program-first-line" "$card_program: 4 pairs with 2 rounds
"
done

# -- A flood of findings, which movetext sums up after its first 100 lines:
# pairs 1 and 2, and 3 and 4, meet in all four rounds, and both tables play
# board group A in every round. Each of the 16 cells meets its opponent again
# in 3 rounds, plays A again in 3 and finds the 2 pairs of the other table
# playing it: 48 + 48 + 32 = 128 findings, and the last line counts them all
# from movetext's sum.
run_text text-flood flood.asc << 'END'
4 2 4 1 0
1-2 A  3-4 A
1-2 A  3-4 A
1-2 A  3-4 A
1-2 A  3-4 A
END
expect_status "$folder" 0
expect_file "$folder" complained ''
tail -n 1 "$folder/said" > "$folder/last-line"
expect_file "$folder" last-line "check findings: 128 (48 playing multiple times versus, \
48 playing again board set, 32 playing board set same round)
"
wc -l < "$folder/cards/movetext-findings.txt" | tr -d ' ' > "$folder/finding-lines"
expect_file "$folder" finding-lines "104
"

# -- A text movetext refuses, as its header gives 3 tables where 4 pairs play
# at 2: movetext's message, the folder named, status 1, and no cards.
run_text text-refused wrong-tables.asc << 'END'
4 3 2 2 0
1-2 A  3-4 B
1-3 B  2-4 A
END
expect_status "$folder" 1
expect_file "$folder" said "== movetext wrong-tables.asc
"
message="movetext: File 'wrong-tables.asc' line 1: the number of tables in the header is 3, but 4 pairs play at 2"
head -1 "$folder/complained" | cut -c1-${#message} > "$folder/message"
expect_file "$folder" message "$message
"
tail -n 2 "$folder/complained" > "$folder/last-lines"
expect_file "$folder" last-lines "make_cards: movetext ended with status 1
make_cards: the partial output is in cards
"
list_files "$folder"
expect_file "$folder" files "movetext-findings.txt movetext-report.txt wrong-tables.asc "

# -- A text whose first line is no header of five numbers: the main command
# says so before it makes a folder, and runs nothing.
run_text text-without-header comment.asc << 'END'
# a comment first
4 2 2 2 0
1-2 A  3-4 B
1-3 B  2-4 A
END
expect_status "$folder" 1
expect_file "$folder" said ''
expect_file "$folder" complained "make_cards: the first line of $(cd "$folder" && pwd -P)/comment.asc is no header 'pairs tables rounds board-groups 0'
"
test ! -e "$folder/cards" || fail "text-without-header: a folder cards was made"

# -- Inputs that never end, or whose first line does not: a link to /dev/zero
# or to /dev/urandom, a pipe that a writer would feed forever, one line of
# 3 MB, and one that starts with the switches. Each is refused within a
# second, in one line, before a folder is made.
folder=$work/endless
mkdir "$folder"
ln -s /dev/zero "$folder/zero.asc"
ln -s /dev/urandom "$folder/random.txt"
mkfifo "$folder/fed.txt"
yes > "$folder/fed.txt" 2> /dev/null &
feeder=$!
head -c 3000000 /dev/zero | tr '\0' x > "$folder/long.txt"
{
    printf '# 8 pairs: movegen -p8 -b7 '
    head -c 3000000 /dev/zero | tr '\0' x
} > "$folder/long-switches.txt"
here=$(cd "$folder" && pwd -P)
while IFS='|' read -r name message; do
    start=$(date +%s%N)
    status=0
    (cd "$folder" && MOVEMENTS_BIN=$build timeout 10 "$top/tools/make_cards.sh" "$name" cards \
        > said 2> complained) || status=$?
    took=$((($(date +%s%N) - start) / 1000000))
    echo "$status" > "$folder/status"
    expect_status "$folder" 1
    test "$took" -lt 1000 || fail "endless $name: the main command took $took ms"
    expect_file "$folder" said ''
    expect_file "$folder" complained "make_cards: $(printf '%s' "$message" | sed "s|HERE|$here|")
"
    test ! -e "$folder/cards" || fail "endless $name: a folder cards was made"
done << 'EOF'
zero.asc|cannot read the description /dev/zero: it is not a regular file
random.txt|cannot read the description /dev/urandom: it is not a regular file
fed.txt|cannot read the description HERE/fed.txt: it is not a regular file
long.txt|the first line of HERE/long.txt is longer than 4096 bytes
long-switches.txt|the first line of HERE/long-switches.txt is longer than 4096 bytes
EOF
kill "$feeder" 2> /dev/null || true

# -- Names with control bytes are shown as the programs show them, each byte
# outside printable ASCII as \xHH, so that a crafted name cannot set the
# terminal's title or colour.
folder=$work/control-bytes
mkdir "$folder"
here=$(cd "$folder" && pwd -P)
title=$(printf 'x\033]0;owned\007.txt')
write_description "$folder/$title" "# no switches" ""
status=0
(cd "$folder" && MOVEMENTS_BIN=$build "$top/tools/make_cards.sh" "$title" cards \
    > said 2> complained) || status=$?
echo "$status" > "$folder/status"
expect_status "$folder" 1
expect_file "$folder" complained "make_cards: the first line of $here/"'x\x1b]0;owned\x07.txt'" does not say 'movegen -pN -bN'
"
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 NS"
mkdir "$folder/$(printf 'red\033[31m')"
status=0
(cd "$folder" && MOVEMENTS_BIN=$build "$top/tools/make_cards.sh" description.txt \
    "$(printf 'red\033[31m')" > said 2> complained) || status=$?
echo "$status" > "$folder/status"
expect_status "$folder" 1
expect_file "$folder" complained 'make_cards: red\x1b[31m exists already; name a fresh folder
'

# -- An output folder that cannot be made, as its parent is a file: the main
# command's own line, not mkdir's.
folder=$work/unmade-folder
mkdir "$folder"
write_description "$folder/description.txt" "# movegen -p8 -b7" "8 NS"
: > "$folder/parent"
status=0
(cd "$folder" && MOVEMENTS_BIN=$build "$top/tools/make_cards.sh" description.txt parent/cards \
    > said 2> complained) || status=$?
echo "$status" > "$folder/status"
expect_status "$folder" 1
expect_file "$folder" said ''
expect_file "$folder" complained 'make_cards: cannot make the output folder parent/cards
'

# -- A run interrupted or terminated while pdfcards works, as by Ctrl-C or
# kill: the main command says so, names the folder with what was written so
# far, and ends with the signal's status. timeout sends the signal to the
# whole group, the command and the program it waits for.
if command -v timeout > /dev/null; then
    for signal in INT TERM; do
        folder=$work/interrupted-$signal
        mkdir "$folder"
        write_description "$folder/description.txt" "# movegen -p8 -b7" "8 EW 2 3 5 7"
        make_bin "$folder/bin"
        rm "$folder/bin/pdfcards/pdfcards"
        printf '#!/bin/sh\nexec sleep 10\n' > "$folder/bin/pdfcards/pdfcards"
        chmod +x "$folder/bin/pdfcards/pdfcards"
        status=0
        (cd "$folder" && MOVEMENTS_BIN=$folder/bin timeout --preserve-status -s "$signal" 2 \
            "$top/tools/make_cards.sh" description.txt cards > said 2> complained) || status=$?
        echo "$status" > "$folder/status"
        if [ "$signal" = INT ]; then
            expect_status "$folder" 130
            said_why=interrupted
        else
            expect_status "$folder" 143
            said_why=terminated
        fi
        expect_file "$folder" said "== movegen -p8 -r7 -b7
== pdfcards -p8 -r7
"
        # Before them bash may tell of the program the signal ended
        # ("Terminated").
        tail -n 2 "$folder/complained" > "$folder/last-lines"
        expect_file "$folder" last-lines "make_cards: $said_why
make_cards: the partial output is in cards
"
    done
else
    echo "SKIP: timeout is not installed: no interrupted run"
fi

# -- A number too large for its field, on the first line, reaches movegen as
# it is written, and its message shows it so.
folder=$work/huge-pairs
mkdir "$folder"
write_description "$folder/description.txt" "# movegen -p4294967297 -b7" "8 NS"
run_main "$folder" "$build"
expect_status "$folder" 1
expect_file "$folder" said "== movegen -p4294967297 -b7
"
expect_file "$folder" complained "movegen: Bad number of pairs 4294967297, expected 2 to 255
make_cards: movegen ended with status 1
make_cards: the partial output is in cards
"

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "all checks passed"
