#!/usr/bin/env bash
# Runs the programs of two builds side by side on the same inputs and compares
# everything they leave behind: the exit status, standard output, the error
# stream, the two merged into one log as "2>&1" merges them, and every file in
# the folder they ran in. Each run has a fresh folder holding its inputs.
#
#   tools/compare_builds.sh [--only programs|cards] [--case NAME]... OLD_BUILD NEW_BUILD
#   tools/compare_builds.sh --case-list FILE [--case NAME]... OLD_BUILD NEW_BUILD
#   tools/compare_builds.sh [--only programs|cards] --list
#
# A build is a build folder with movegen/movegen, pscards/pscards and
# texcards/texcards, such as build/release of two commits. Prints one line a
# case and ends with status 1 when any case is not the same, or does not end
# as it expects; status 2 for a wrong call.
#
# Two case lists, both run unless --only names one:
# - programs, 123 cases: every example through all three programs as its
#   first line says, a 254-pair round robin (also with 255 rounds, without
#   board sets and as 253 pairs with their sit-out pair), the card programs'
#   switches -s, +N, -e and -2488, movegen's -b0, the broken description with
#   its four million findings, descriptions that make the generation complain,
#   failures of every program, and a search bounded by its moves;
# - cards, 224 runs: the card programs on every example's movement with its
#   pairs and rounds, alone, with -s, with +1 and (texcards) -e -2488, and on
#   the 254-pair round robin in 253 and 255 rounds and as 253 pairs.
# --case NAME (again for more) runs the named cases alone; --case-list FILE
# runs the cases of FILE instead of the two lists; --list prints the cases.
#
# A case is a line NAME|EXPECT|ORDER|INPUTS|PROGRAM ARGUMENTS...:
# - EXPECT is "ok" for a run that must end with status 0 and "fails" for one
#   that must not. A run that ends otherwise in both builds alike fails the
#   comparison too: two builds that both fail to open their input have
#   compared nothing.
# - ORDER is "same" when the merged logs must be equal, "program" when the new
#   one must be standard output followed by the error stream: a card program
#   that fails after printing keeps its output in program order in the merged
#   log, and the old one is only compared stream by stream, as a card program
#   used to print its error line ahead of what its standard output still held.
#   "output" compares neither the error stream nor the merged log: a search
#   tells on the error stream how many seconds it took to find what it found.
# - INPUTS are the files copied into the run's folder, by their path under the
#   inputs folder: a description (the examples, fair127.txt, broken127.txt,
#   holes.txt, lone.txt, stationary.txt, bad-round.txt); m-MOVEMENT/FILE.tue,
#   the movement file the old build's movegen makes (m-EXAMPLE as the
#   example's first line says, m-254, m-254-r255, m-254-r255-b253, m-253),
#   kept under the name the card programs read; short/brip0713.tue, the first
#   100 bytes of m-fair07's; and mkdir:NAME, a folder where a program would
#   write a file.
# - the arguments are words without spaces.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=SCRIPTDIR/example_switches.sh
. "$(dirname "$0")/example_switches.sh"
# shellcheck source=SCRIPTDIR/round_robin_254.sh
. "$(dirname "$0")/round_robin_254.sh"

usage() {
    echo "usage: tools/compare_builds.sh [--only programs|cards] [--case NAME]... OLD_BUILD NEW_BUILD" >&2
    echo "       tools/compare_builds.sh --case-list FILE [--case NAME]... OLD_BUILD NEW_BUILD" >&2
    echo "       tools/compare_builds.sh [--only programs|cards] --list" >&2
    exit 2
}
only='' case_list='' list=0
names=()
while [ $# -gt 0 ]; do
    case $1 in
        --only)
            [ $# -ge 2 ] || usage
            case $2 in programs | cards) only=$2 ;; *) usage ;; esac
            shift 2
            ;;
        --case)
            [ $# -ge 2 ] || usage
            names+=("$2")
            shift 2
            ;;
        --case-list)
            [ $# -ge 2 ] || usage
            case_list=$2
            shift 2
            ;;
        --list)
            list=1
            shift
            ;;
        --)
            shift
            break
            ;;
        -*) usage ;;
        *) break ;;
    esac
done
if [ -n "$only" ] && [ -n "$case_list" ]; then
    echo "compare_builds: --only chooses among the two lists, --case-list replaces them" >&2
    exit 2
fi
if [ "$list" = 1 ]; then
    [ $# -eq 0 ] || usage
else
    [ $# -eq 2 ] || usage
fi

# The program cases: every example as its first line says to run it, then its
# cards from the movement file the old movegen makes of it; the card programs
# take -p and -r as movegen does and ignore -b. Then the cases of their own.
program_cases() {
    local description base switches
    for description in "$top"/examples/*.txt; do
        base=$(basename "$description" .txt)
        example_read "$description" ||
            { echo "compare_builds: $description names no pairs on its first line" >&2; return 1; }
        switches=${example_switches[*]}
        echo "$base|ok|same|$base.txt|movegen $switches $base.txt"
        echo "$base-ps|ok|same|m-$base/$example_stem.tue|pscards $switches"
        echo "$base-tex|ok|same|m-$base/$example_stem.tue|texcards $switches"
    done
    cat << 'EOF'
default-b0|ok|same|fair07.txt|movegen
explicit-b0|ok|same|fair07.txt|movegen -b0
switches-14-ps|ok|same|m-fair07/brip0713.tue|pscards -s +3
switches-14-tex|ok|same|m-fair07/brip0713.tue|texcards -e -2488
switches-14-tex-s|ok|same|m-fair07/brip0713.tue|texcards -s +14
switches-13-ps|ok|same|m-fair07-13-pairs/brip0713.tue|pscards -p13 +5 -s
switches-13-tex|ok|same|m-fair07-13-pairs/brip0713.tue|texcards -p13 -e +13
large|ok|same|fair127.txt|movegen -p254 -b253 fair127.txt
sixteen-b0|ok|same|fair08.txt|movegen -p16 fair08.txt
large-r255|ok|same|fair127.txt|movegen -p254 -r255 -b255 fair127.txt
large-odd|ok|same|fair127.txt|movegen -p253 -b253 fair127.txt
large-ps|ok|same|m-254/brip127253.tue|pscards -p254
large-tex|ok|same|m-254/brip127253.tue|texcards -p254
large-ps-s|ok|same|m-254/brip127253.tue|pscards -p254 -s +7
large-tex-s|ok|same|m-254/brip127253.tue|texcards -p254 -s -e -2488 +254
large-r255-ps|ok|same|m-254-r255/brip127255.tue|pscards -p254 -r255
large-r255-tex|ok|same|m-254-r255/brip127255.tue|texcards -p254 -r255 -s
large-odd-ps|ok|same|m-253/brip127253.tue|pscards -p253 +253
large-odd-tex|ok|same|m-253/brip127253.tue|texcards -p253 -2488
broken|ok|same|broken127.txt|movegen -p254 -b253 broken127.txt
holes|ok|same|holes.txt|movegen -p8 -b7 holes.txt
lone|ok|same|lone.txt|movegen -p8 -b7 lone.txt
stationary|fails|same|stationary.txt|movegen -p8 -b7 stationary.txt
bad-round|fails|same|bad-round.txt|movegen -p8 -b7 bad-round.txt
no-description|fails|same||movegen -p8
bad-count|fails|same||movegen -p300
movement-file-refused|fails|same|fair07.txt mkdir:brip0713.fr|movegen -b13
card-file-refused-ps|fails|program|m-fair07/brip0713.tue mkdir:bri0713b.ps|pscards
card-file-refused-tex|fails|program|m-fair07/brip0713.tue mkdir:brip0713.tex|texcards -s
movement-file-short-ps|fails|program|short/brip0713.tue|pscards
no-movement-file-tex|fails|program||texcards -p16
sit-out-extra-pair-tex|fails|same|m-fair07-13-pairs/brip0713.tue|texcards -p13 +14
search-16-9|ok|output||movesearch -p16 -r9 -j2 -i200 -n7
EOF
}

# The card runs: the card programs on every example's movement with the
# example's pairs and rounds (its -p and -r as the first line writes them: a
# 9-round example's cards need its -r, or the programs look for the movement
# file of another number of rounds), then on the large round robins.
card_cases() {
    local description name input program switches
    for description in "$top"/examples/*.txt; do
        name=$(basename "$description" .txt)
        example_read "$description" ||
            { echo "compare_builds: $description names no pairs on its first line" >&2; return 1; }
        switches=${example_written_card_switches[*]}
        input=m-$name/$example_stem.tue
        for program in pscards texcards; do
            echo "$program-$name|ok|same|$input|$program $switches"
            echo "$program-$name-s|ok|same|$input|$program $switches -s"
            echo "$program-$name-extra|ok|same|$input|$program $switches +1"
        done
        echo "texcards-$name-e|ok|same|$input|texcards $switches -e -2488"
    done
    for program in pscards texcards; do
        echo "$program-254|ok|same|m-254/brip127253.tue|$program -p254"
        echo "$program-254-s|ok|same|m-254/brip127253.tue|$program -p254 -s"
        echo "$program-254-extra|ok|same|m-254/brip127253.tue|$program -p254 +200"
        echo "$program-255|ok|same|m-254-r255-b253/brip127255.tue|$program -p254 -r255"
        echo "$program-255-s-extra|ok|same|m-254-r255-b253/brip127255.tue|$program -p254 -r255 -s +7"
        echo "$program-253|ok|same|m-254/brip127253.tue|$program -p253"
    done
    echo "texcards-254-e|ok|same|m-254/brip127253.tue|texcards -p254 -e -2488"
    echo "texcards-255-e|ok|same|m-254-r255-b253/brip127255.tue|texcards -p254 -r255 -e"
}

# The cases to run, one line each, checked as a whole before anything runs.
cases=()
if [ -n "$case_list" ]; then
    [ -r "$case_list" ] || { echo "compare_builds: cannot read $case_list" >&2; exit 2; }
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in '' | '#'*) continue ;; esac
        cases+=("$line")
    done < "$case_list"
else
    lists=(programs cards)
    [ -n "$only" ] && lists=("$only")
    for chosen in "${lists[@]}"; do
        lines=$(if [ "$chosen" = programs ]; then program_cases; else card_cases; fi) || exit 2
        while IFS= read -r line; do
            cases+=("$line")
        done <<< "$lines"
    done
fi
declare -A seen=()
for line in "${cases[@]}"; do
    IFS='|' read -r name expect order items command <<< "$line"
    read -r -a words <<< "$command"
    if [ -z "$name" ] || [[ $name == */* ]] || [ ${#words[@]} -eq 0 ] ||
        [[ $command == *'|'* ]] || [[ ! $expect =~ ^(ok|fails)$ ]] ||
        [[ ! $order =~ ^(same|program|output)$ ]] ||
        [[ ! ${words[0]} =~ ^(movegen|pscards|texcards|movesearch)$ ]]; then
        echo "compare_builds: not a case: $line" >&2
        exit 2
    fi
    [ -z "${seen[$name]:-}" ] || { echo "compare_builds: two cases named $name" >&2; exit 2; }
    seen[$name]=1
done
if [ ${#names[@]} -gt 0 ]; then
    declare -A wanted=()
    for name in "${names[@]}"; do
        [ -n "${seen[$name]:-}" ] || { echo "compare_builds: no case named $name" >&2; exit 2; }
        wanted[$name]=1
    done
    chosen_cases=()
    for line in "${cases[@]}"; do
        [ -n "${wanted[${line%%|*}]:-}" ] && chosen_cases+=("$line")
    done
    cases=("${chosen_cases[@]}")
fi
if [ ${#cases[@]} -eq 0 ]; then
    echo "compare_builds: no case to compare" >&2
    exit 2
fi
if [ "$list" = 1 ]; then
    printf '%s\n' "${cases[@]}"
    exit 0
fi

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

# make_movement FOLDER DESCRIPTION ARGUMENTS...: the movement file the old
# movegen makes of the description, kept under the name the card programs
# read by default.
make_movement() {
    local folder=$inputs/$1 description=$2
    shift 2
    mkdir -p "$folder/run"
    cp "$inputs/$description" "$folder/run/"
    (cd "$folder/run" && "$old/movegen/movegen" "$@" "$description" > /dev/null 2>&1)
    local made
    for made in "$folder"/run/brip*.fr; do
        [ -e "$made" ] && mv "$made" "$folder/$(basename "$made" .fr).tue"
    done
    rm -rf "$folder/run"
}

# need_input ITEM: makes an input of the inputs folder the first time a case
# needs it; false when there is none such or it cannot be made.
need_input() {
    local item=$1
    [ -e "$inputs/$item" ] && return 0
    case $item in
        short/brip0713.tue)
            need_input m-fair07/brip0713.tue || return 1
            mkdir -p "$inputs/short"
            head -c 100 "$inputs/m-fair07/brip0713.tue" > "$inputs/$item"
            ;;
        m-254/*) make_movement m-254 fair127.txt -p254 -b253 ;;
        m-254-r255/*) make_movement m-254-r255 fair127.txt -p254 -r255 -b255 ;;
        m-254-r255-b253/*) make_movement m-254-r255-b253 fair127.txt -p254 -r255 -b253 ;;
        m-253/*) make_movement m-253 fair127.txt -p253 -b253 ;;
        m-*/*)
            local example=${item%%/*}
            example=${example#m-}
            [ -f "$top/examples/$example.txt" ] && example_read "$top/examples/$example.txt" &&
                make_movement "m-$example" "$example.txt" "${example_switches[@]}"
            ;;
    esac
    [ -e "$inputs/$item" ]
}

failed=0
compared=0
not_same=()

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

# The inputs of the case at hand, as the case line gives them.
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

# run_case LINE: runs a case line's program in both builds and says whether
# everything is the same and ends as the case expects.
run_case() {
    local name expect order items command
    IFS='|' read -r name expect order items command <<< "$1"
    read -r -a case_inputs <<< "$items"
    local -a words
    read -r -a words <<< "$command"
    local program=${words[0]}
    local -a arguments=("${words[@]:1}")
    local shown="$program ${arguments[*]}"
    compared=$((compared + 1))
    local item
    for item in "${case_inputs[@]}"; do
        case $item in mkdir:*) continue ;; esac
        if ! need_input "$item"; then
            printf 'MISSING %-28s %s: no input %s\n' "$name" "$shown" "$item"
            failed=$((failed + 1))
            not_same+=("$name")
            return
        fi
    done
    local folder=$work/runs/$name
    mkdir -p "$folder"
    run_side "$old" old "$folder" "$program" "${arguments[@]}"
    run_side "$new" new "$folder" "$program" "${arguments[@]}"
    local differences=()
    local mode
    for mode in apart merged; do
        same_bytes "$folder/old-$mode.status" "$folder/new-$mode.status" ||
            differences+=("exit status ($mode)")
        diff -r -q "$folder/old-$mode" "$folder/new-$mode" > /dev/null ||
            differences+=("files ($mode)")
    done
    same_bytes "$folder/old.out" "$folder/new.out" || differences+=("standard output")
    if [ "$order" != output ]; then
        same_bytes "$folder/old.err" "$folder/new.err" || differences+=("error stream")
    fi
    if [ "$order" = same ]; then
        same_bytes "$folder/old.log" "$folder/new.log" || differences+=("merged log")
    elif [ "$order" = program ]; then
        cat "$folder/new.out" "$folder/new.err" | cmp -s - "$folder/new.log" ||
            differences+=("merged log not in program order")
    fi
    # Ends as it expects in both builds, where the two end alike: in which
    # modes it does not (none named when in both).
    local unexpected='' label='' statuses=() modes=()
    for mode in apart merged; do
        local old_status new_status
        old_status=$(cat "$folder/old-$mode.status")
        new_status=$(cat "$folder/new-$mode.status")
        [ "$old_status" = "$new_status" ] || continue
        if { [ "$expect" = ok ] && [ "$new_status" -ne 0 ]; } ||
            { [ "$expect" = fails ] && [ "$new_status" -eq 0 ]; }; then
            statuses+=("$new_status")
            modes+=("$mode")
        fi
    done
    if [ ${#modes[@]} -ne 0 ]; then
        local where=" (${modes[0]})"
        [ ${#modes[@]} -eq 2 ] && where=''
        if [ "$expect" = ok ]; then
            label=FAILS
            unexpected="status ${statuses[0]} in both builds$where, where the case expects success"
        else
            label=PASSES
            unexpected="status 0 in both builds$where, where the case expects a failure"
        fi
    fi
    local note=""
    if [ "$order" = program ] && ! same_bytes "$folder/old.log" "$folder/new.log"; then
        note=", the old merged log in another order"
    fi
    if [ ${#differences[@]} -eq 0 ] && [ -z "$unexpected" ]; then
        local status
        status=$(cat "$folder/new-apart.status")
        [ "$expect" = fails ] && status="$status, a failure as expected"
        printf 'same    %-28s %s (status %s, %s + %s bytes, files in its folder: %s%s)\n' \
            "$name" "$shown" "$status" \
            "$(stat -c %s "$folder/new.out")" "$(stat -c %s "$folder/new.err")" \
            "$(find "$folder/new-apart" -type f | wc -l)" "$note"
    elif [ ${#differences[@]} -eq 0 ]; then
        printf '%-7s %-28s %s: %s\n' "$label" "$name" "$shown" "$unexpected"
    else
        [ -n "$unexpected" ] && differences+=("$unexpected")
        local IFS=,
        printf 'DIFFERS %-28s %s: %s\n' "$name" "$shown" "${differences[*]}"
    fi
    if [ ${#differences[@]} -ne 0 ] || [ -n "$unexpected" ]; then
        failed=$((failed + 1))
        not_same+=("$name")
    fi
    rm -rf "$folder"
}

for line in "${cases[@]}"; do
    run_case "$line"
done

echo
if [ "$failed" -eq 0 ]; then
    echo "all $compared cases the same"
else
    echo "$failed of $compared cases not the same or not as they expect: ${not_same[*]}"
    exit 1
fi
