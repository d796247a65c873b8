#!/usr/bin/env bash
# Counts what the card programs of two builds cost on the benchmark's inputs,
# repeatably whatever the machine's load: the instructions each run executes
# (valgrind --tool=callgrind) and its peak memory (GNU time, the median of
# three runs), for the guide cards, the table cards (-t) and the movement
# sheet (-m) of pscards, texcards and pdfcards at 14 pairs (examples/fair07.txt
# as its first line says) and at 254 pairs (tools/round_robin_254.sh's round
# robin). Prints a Markdown table, OLD against NEW, and whether the two wrote
# the same files.
#
#   tools/count_card_instructions.sh OLD_BUILD NEW_BUILD
#
# A build is a build folder with movegen/movegen and the three card
# programs, such as build/release of two commits; the movement files are
# made by OLD's movegen. A run takes a few minutes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: tools/count_card_instructions.sh OLD_BUILD NEW_BUILD" >&2; exit 2; }
command -v valgrind > /dev/null || { echo "count_card_instructions: valgrind is not installed" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "count_card_instructions: GNU time (/usr/bin/time) is not installed" >&2; exit 1; }
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
for build in "$old" "$new"; do
    for program in movegen pscards texcards pdfcards; do
        [ -x "$build/$program/$program" ] || { echo "no $build/$program/$program" >&2; exit 2; }
    done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=SCRIPTDIR/round_robin_254.sh
. "$(dirname "$0")/round_robin_254.sh"
# shellcheck source=SCRIPTDIR/example_switches.sh
. "$(dirname "$0")/example_switches.sh"

example_read "$top/examples/fair07.txt"
stem=$example_stem
mkdir -p "$work/inputs"
cp "$top/examples/fair07.txt" "$work/inputs/"
round_robin_254 > "$work/inputs/fair127.txt"
(cd "$work/inputs" && "$old/movegen/movegen" "${example_switches[@]}" fair07.txt > /dev/null 2>&1 &&
    mv "$stem.fr" "$stem.tue" &&
    "$old/movegen/movegen" -p254 -b253 fair127.txt > /dev/null 2>&1 &&
    mv brip127253.fr brip127253.tue)

# measure BUILD PROGRAM INPUT ARGUMENTS...: "instructions peak" of one run
# in a fresh folder, whose files are left in $work/last.
measure() {
    local build=$1 program=$2 input=$3
    shift 3
    rm -rf "$work/last" "$work/run"
    mkdir -p "$work/last" "$work/run"
    cp "$work/inputs/$input" "$work/last/"
    (cd "$work/last" && valgrind --tool=callgrind --callgrind-out-file="$work/run/cg.out" \
        "$build/$program/$program" "$@" > /dev/null 2> /dev/null) || true
    local instructions
    instructions=$(awk '/^(summary|totals):/ { print $2; exit }' "$work/run/cg.out")
    rm -f "$work/run/cg.out"
    cp "$work/inputs/$input" "$work/run/"
    local peak
    peak=$(for _ in 1 2 3; do
        (cd "$work/run" && /usr/bin/time -f %M "$build/$program/$program" "$@" 2>&1 > /dev/null |
            tail -n 1)
    done | sort -n | sed -n 2p)
    echo "$instructions $peak"
}

echo "| command | old instructions | new instructions | new/old | old peak | new peak | files |"
echo "|---|---|---|---|---|---|---|"
for program in pscards texcards pdfcards; do
    for what in "$stem.tue|${example_written_card_switches[*]}" "brip127253.tue|-p254"; do
        input=${what%%|*}
        read -r -a switches <<< "${what#*|}"
        for extra in "" -t -m; do
            arguments=("${switches[@]}")
            [ -n "$extra" ] && arguments+=("$extra")
            read -r old_count old_peak < <(measure "$old" "$program" "$input" "${arguments[@]}")
            mv "$work/last" "$work/old-files"
            read -r new_count new_peak < <(measure "$new" "$program" "$input" "${arguments[@]}")
            files=same
            diff -r -q "$work/old-files" "$work/last" > /dev/null || files=differ
            rm -rf "$work/old-files"
            awk -v c="$program ${arguments[*]}" -v o="$old_count" -v n="$new_count" \
                -v op="$old_peak" -v np="$new_peak" -v f="$files" 'BEGIN {
                printf "| `%s` | %d | %d | %.2f | %d KiB | %d KiB | %s |\n", c, o, n, n / o, op, np, f
            }'
        done
    done
done
