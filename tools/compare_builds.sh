#!/usr/bin/env bash
# Runs the programs of two builds side by side on the same inputs and compares
# everything they leave behind: the exit status, standard output, the error
# stream, the two merged into one log as "2>&1" merges them, and every file in
# the folder they ran in. Each run has a fresh folder holding its inputs.
#
#   tools/compare_builds.sh OLD_BUILD NEW_BUILD
#
# A build is a build folder with movegen/movegen, pscards/pscards and
# texcards/texcards, such as build/release of two commits. Prints one line a
# case and ends with status 1 when any case differs.
#
# The cases: every example through all three programs, a 254-pair round robin
# (also with 255 rounds, without board sets and as 253 pairs with their
# sit-out pair), the card programs' switches -s, +N, -e and -2488, the broken
# description with its four million findings, descriptions that make the
# generation complain, and failures of every program. A card program that
# fails after printing keeps its output in program order in the merged log:
# there the new log must be standard output followed by the error line, and
# the old one is only compared stream by stream, as a card program used to
# print its error line ahead of what its standard output still held.
set -uo pipefail
if [ $# -ne 2 ]; then
    echo "usage: tools/compare_builds.sh OLD_BUILD NEW_BUILD" >&2
    exit 2
fi
top=$(cd "$(dirname "$0")/.." && pwd)
old=$(cd "$1" && pwd) || exit 2
new=$(cd "$2" && pwd) || exit 2
for build in "$old" "$new"; do
    for program in movegen pscards texcards; do
        [ -x "$build/$program/$program" ] || { echo "no $build/$program/$program" >&2; exit 2; }
    done
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2> /dev/null; rm -rf "$work"' EXIT
inputs=$work/inputs
mkdir -p "$inputs"

# shellcheck source=round_robin_254.sh
source "$top/tools/round_robin_254.sh"
cp "$top"/examples/*.txt "$inputs/"
round_robin_254 > "$inputs/fair127.txt"
broken_254 > "$inputs/broken127.txt"
# Table 2 loses its pairs to table 3: an empty table ("bad p") and a hole that
# travels round the ring ("bad oldv").
printf '1 8 1 1\n2 2 7 2\n3 2 7 3\n4 4 5 4\n8 NS 3 5 7\n' > "$inputs/holes.txt"
# Pair 5 on no table line and pair 4 against itself.
printf '1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 4 4\n8 NS 3 5 7\n' > "$inputs/lone.txt"
# Every pair stays: "Bad newp search" after the first lines of output.
printf '1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 5 4\n' > "$inputs/stationary.txt"
for p in 1 2 3 4 5 6 7 8; do
    echo "$p NS" >> "$inputs/stationary.txt"
done
# A round that is no number: two lines on the error stream, one without name.
printf '1 8 1 1\n2 2 7 2\n3 3 6 3\n4 4 5 4\n8 NS 3 x\n' > "$inputs/bad-round.txt"

# make_movement FOLDER ARGUMENTS...: the movement file the old movegen makes,
# kept under the name the card programs read by default.
make_movement() {
    local folder=$inputs/$1
    shift
    mkdir -p "$folder/run"
    cp "$inputs"/*.txt "$folder/run/"
    (cd "$folder/run" && "$old/movegen/movegen" "$@" > /dev/null 2>&1)
    local made
    for made in "$folder"/run/brip*.fr; do
        mv "$made" "$folder/$(basename "$made" .fr).tue"
    done
    rm -rf "$folder/run"
}

failed=0
compared=0

# same_bytes A B: true when the two files hold the same bytes.
same_bytes() {
    cmp -s "$1" "$2"
}

# run_side BUILD SIDE FOLDER PROGRAM ARGUMENTS...: runs one program of one
# build twice, once with the streams apart and once merged, each in a folder
# prepared from the case's inputs.
run_side() {
    local build=$1 side=$2 folder=$3 program=$4
    shift 4
    local mode
    for mode in apart merged; do
        local dir=$folder/$side-$mode
        mkdir -p "$dir"
        prepare "$dir"
        local status=0
        if [ "$mode" = apart ]; then
            (cd "$dir" && exec "$build/$program/$program" "$@" > "$folder/$side.out" \
                2> "$folder/$side.err") || status=$?
        else
            (cd "$dir" && exec "$build/$program/$program" "$@" > "$folder/$side.log" 2>&1) ||
                status=$?
        fi
        echo "$status" > "$folder/$side-$mode.status"
    done
}

# The inputs of the case at hand: paths under the inputs folder, copied in
# under their own names, and "mkdir:NAME" for a folder where a program would
# write a file.
case_inputs=()
prepare() {
    local item
    for item in "${case_inputs[@]}"; do
        case $item in
            mkdir:*) mkdir -p "$1/${item#mkdir:}" ;;
            *) cp "$inputs/$item" "$1/" ;;
        esac
    done
}

# run_case NAME ORDER "INPUTS..." PROGRAM ARGUMENTS...: ORDER is "same" when
# the merged logs must be equal, "program" when the new one must be standard
# output followed by the error stream.
run_case() {
    local name=$1 order=$2
    read -r -a case_inputs <<< "$3"
    local program=$4
    shift 4
    local folder=$work/runs/$name
    mkdir -p "$folder"
    run_side "$old" old "$folder" "$program" "$@"
    run_side "$new" new "$folder" "$program" "$@"
    local differences=()
    local mode
    for mode in apart merged; do
        same_bytes "$folder/old-$mode.status" "$folder/new-$mode.status" ||
            differences+=("exit status ($mode)")
        diff -r -q "$folder/old-$mode" "$folder/new-$mode" > /dev/null ||
            differences+=("files ($mode)")
    done
    same_bytes "$folder/old.out" "$folder/new.out" || differences+=("standard output")
    same_bytes "$folder/old.err" "$folder/new.err" || differences+=("error stream")
    if [ "$order" = same ]; then
        same_bytes "$folder/old.log" "$folder/new.log" || differences+=("merged log")
    else
        cat "$folder/new.out" "$folder/new.err" | cmp -s - "$folder/new.log" ||
            differences+=("merged log not in program order")
    fi
    compared=$((compared + 1))
    local shown="$program $*"
    local note=""
    if [ "$order" = program ] && ! same_bytes "$folder/old.log" "$folder/new.log"; then
        note=", the old merged log in another order"
    fi
    if [ ${#differences[@]} -eq 0 ]; then
        printf 'same    %-28s %s (status %s, %s + %s bytes%s)\n' "$name" "$shown" \
            "$(cat "$folder/new-apart.status")" "$(stat -c %s "$folder/new.out")" \
            "$(stat -c %s "$folder/new.err")" "$note"
    else
        local IFS=,
        printf 'DIFFERS %-28s %s: %s\n' "$name" "$shown" "${differences[*]}"
        failed=$((failed + 1))
    fi
    rm -rf "$folder"
}

# Every example as its first line says to run it, then its cards.
for description in "$top"/examples/*.txt; do
    base=$(basename "$description" .txt)
    read -r -a switches <<< "$(sed -n '1s/.*movegen//p' "$description")"
    make_movement "m-$base" "${switches[@]}" "$base.txt"
    movement=$(cd "$inputs/m-$base" && ls)
    run_case "$base" same "$base.txt" movegen "${switches[@]}" "$base.txt"
    # The card programs take -p and -r as movegen does and ignore -b.
    run_case "$base-ps" same "m-$base/$movement" pscards "${switches[@]}"
    run_case "$base-tex" same "m-$base/$movement" texcards "${switches[@]}"
done

make_movement m-254 -p254 -b253 fair127.txt
make_movement m-254-r255 -p254 -r255 -b255 fair127.txt
make_movement m-253 -p253 -b253 fair127.txt
m14=m-fair07/brip0713.tue
m13=m-fair07-13-pairs/brip0713.tue
mkdir -p "$inputs/short"
head -c 100 "$inputs/$m14" > "$inputs/short/brip0713.tue"

run_case default-b0 same fair07.txt movegen
run_case explicit-b0 same fair07.txt movegen -b0
run_case switches-14-ps same "$m14" pscards -s +3
run_case switches-14-tex same "$m14" texcards -e -2488
run_case switches-14-tex-s same "$m14" texcards -s +14
run_case switches-13-ps same "$m13" pscards -p13 +5 -s
run_case switches-13-tex same "$m13" texcards -p13 -e +13
run_case large same fair127.txt movegen -p254 -b253 fair127.txt
run_case sixteen-b0 same fair08.txt movegen -p16 fair08.txt
run_case large-r255 same fair127.txt movegen -p254 -r255 -b255 fair127.txt
run_case large-odd same fair127.txt movegen -p253 -b253 fair127.txt
run_case large-ps same m-254/brip127253.tue pscards -p254
run_case large-tex same m-254/brip127253.tue texcards -p254
run_case large-ps-s same m-254/brip127253.tue pscards -p254 -s +7
run_case large-tex-s same m-254/brip127253.tue texcards -p254 -s -e -2488 +254
run_case large-r255-ps same m-254-r255/brip127255.tue pscards -p254 -r255
run_case large-r255-tex same m-254-r255/brip127255.tue texcards -p254 -r255 -s
run_case large-odd-ps same m-253/brip127253.tue pscards -p253 +253
run_case large-odd-tex same m-253/brip127253.tue texcards -p253 -2488
run_case broken same broken127.txt movegen -p254 -b253 broken127.txt
run_case holes same holes.txt movegen -p8 -b7 holes.txt
run_case lone same lone.txt movegen -p8 -b7 lone.txt
run_case stationary same stationary.txt movegen -p8 -b7 stationary.txt
run_case bad-round same bad-round.txt movegen -p8 -b7 bad-round.txt
run_case no-description same "" movegen -p8
run_case bad-count same "" movegen -p300
run_case movement-file-refused same "fair07.txt mkdir:brip0713.fr" movegen -b13
run_case card-file-refused-ps program "$m14 mkdir:bri0713b.ps" pscards
run_case card-file-refused-tex program "$m14 mkdir:brip0713.tex" texcards -s
run_case movement-file-short-ps program short/brip0713.tue pscards
run_case no-movement-file-tex program "" texcards -p16
run_case sit-out-extra-pair-tex same "$m13" texcards -p13 +14

echo
if [ "$failed" -eq 0 ]; then
    echo "all $compared cases the same"
else
    echo "$failed of $compared cases differ"
    exit 1
fi
