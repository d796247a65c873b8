#!/usr/bin/env bash
# Times every program against the cost of its output: each command runs side
# by side with write_only, which writes the same number of bytes to the same
# files, standard output and error stream and does nothing else. Prints a
# Markdown table of medians, their ratio and the peak memory (the median of
# five runs). Standard output and the error stream go to /dev/null, which
# takes them at no cost; the last row writes them to files instead, as
# "movegen ... > report.txt 2> findings.txt" does, where writing them costs
# what it costs.
#
#   tools/benchmark.sh [RUNS]          (default 20 runs a command)
#
# Builds the release preset first. COMPARE_BUILD=<folder> adds, for every
# command, the median time and peak memory of the programs of another build
# (an older commit's build/release, say) run on the same inputs.
#
# Every row says which target it is held to and whether it met it: a ratio
# to write-only (with the streams to files for the four million findings),
# a time, a peak memory under 4 MB (or the row's own, for the large table
# cards and sheets), and with COMPARE_BUILD at 14 pairs no slower than the
# other build (5 % for the noise of the machine), and pdfcards at most so
# many times pscards on the same input. The last
# line says whether every target was met; when one was missed the script
# ends with status 1.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
command -v hyperfine > /dev/null || { echo "benchmark: hyperfine is not installed" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "benchmark: GNU time (/usr/bin/time) is not installed" >&2; exit 1; }

build=$top/build/release
(cd "$top" && cmake --preset release > /dev/null &&
    cmake --build --preset release --target movegen pscards texcards pdfcards write_only \
        > /dev/null)
baseline=$build/tools/write_only
compare=${COMPARE_BUILD:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=SCRIPTDIR/round_robin_254.sh
. "$(dirname "$0")/round_robin_254.sh"
# shellcheck source=SCRIPTDIR/example_switches.sh
. "$(dirname "$0")/example_switches.sh"

# The 14-pair example, run as its first line says.
example_read "$top/examples/fair07.txt"
default_stem=$example_stem
default_switches=("${example_switches[@]}")
default_card_switches=("${example_written_card_switches[@]}")

mkdir -p "$work/inputs"
cp "$top/examples/fair07.txt" "$work/inputs/fair07.txt"
round_robin_254 > "$work/inputs/fair127.txt"
broken_254 > "$work/inputs/broken127.txt"

# The movement files the card programs read, made by movegen itself.
(cd "$work/inputs" && "$build/movegen/movegen" "${default_switches[@]}" > /dev/null 2>&1 &&
    mv "$default_stem.fr" "$default_stem.tue" &&
    "$build/movegen/movegen" -p254 -b253 fair127.txt > /dev/null 2>&1 &&
    mv brip127253.fr brip127253.tue)

# peak_memory FOLDER COMMAND...: the median of five runs' peak memory in KiB.
peak_memory() {
    local dir=$1
    shift
    local i
    for i in 1 2 3 4 5; do
        (cd "$dir" && /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1)
    done | sort -n | sed -n 3p
}

# case NAME INPUT PROGRAM ARGUMENTS...: a fresh folder holding the input.
# With output=files the streams go to two files rather than to /dev/null.
# The targets: ratio=N (at most N times write-only), ms=N (a median of at
# most N ms), peak_mb=N (a peak memory under N MB rather than 4), as_fast=1
# (with COMPARE_BUILD, no slower than the other build),
# beside=PROGRAM:N (at most N times PROGRAM with the same arguments, timed in
# the same run).
rows=()
missed=()
run_case() {
    local name=$1 input=$2 program=$3
    shift 3
    local dir=$work/$name
    mkdir -p "$dir"
    cp "$work/inputs/$input" "$dir/"
    # One run to learn what the command writes.
    (cd "$dir" && "$build/$program/$program" "$@" > "$work/out" 2> "$work/err") || true
    local sizes=("out=$(stat -c %s "$work/out")" "err=$(stat -c %s "$work/err")")
    local findings
    findings=$(wc -l < "$work/err")
    local file
    for file in "$dir"/*; do
        [ "$(basename "$file")" = "$input" ] && continue
        sizes+=("$(basename "$file")=$(stat -c %s "$file")")
    done
    local peak compare_peak=0
    peak=$(peak_memory "$dir" "$build/$program/$program" "$@")
    local commands=("$build/$program/$program $*" "$baseline ${sizes[*]}")
    if [ -n "$compare" ]; then
        commands+=("$compare/$program/$program $*")
        compare_peak=$(peak_memory "$dir" "$compare/$program/$program" "$@")
    fi
    local beside_spec=${beside:-}
    local beside_program=${beside_spec%%:*} beside_factor=${beside_spec#*:}
    if [ -n "${beside:-}" ]; then
        commands+=("$build/$beside_program/$beside_program $*")
    fi
    local shell=none
    if [ "${output:-}" = files ]; then
        # Through a shell for the redirections, each command alike.
        shell=bash
        local i
        for i in "${!commands[@]}"; do
            commands[i]="${commands[i]} > standard-output.txt 2> error-stream.txt"
        done
    fi
    (cd "$dir" && hyperfine --shell="$shell" --warmup 3 --runs "$runs" \
        --export-csv "$work/times.csv" "${commands[@]}" > /dev/null 2>&1)
    # Rows of command,mean,stddev,median,...: the medians in seconds.
    local medians
    mapfile -t medians < <(awk -F, 'NR > 1 { print $4 }' "$work/times.csv")
    local program_median=${medians[0]} baseline_median=${medians[1]}
    local compare_median="" beside_median=""
    local next=2
    if [ -n "$compare" ]; then
        compare_median=${medians[next]}
        next=$((next + 1))
    fi
    if [ -n "${beside:-}" ]; then
        beside_median=${medians[next]}
    fi
    local row
    local shown="\`$program $*\`"
    if [ "${output:-}" = files ]; then
        shown="$shown, both streams to files"
    fi
    row=$(awk -v p="$program_median" -v b="$baseline_median" -v c="$compare_median" \
        -v k="$peak" -v ck="$compare_peak" -v f="$findings" -v name="$shown" \
        -v compared="$compare" -v columns="${COMPARE_BUILD:-}" -v ratio="${ratio:-}" -v ms="${ms:-}" \
        -v as_fast="${as_fast:-}" -v beside="${beside:-}" -v bp="$beside_program" \
        -v bf="$beside_factor" -v bm="$beside_median" -v peak_mb="${peak_mb:-4}" 'BEGIN {
        line = sprintf("| %s | %.2f ms | %.2f ms | %.1f× | %.2f MiB | %d |", name,
                       1000 * p, 1000 * b, p / b, k / 1024, f)
        if (compared != "") line = line sprintf(" %.2f ms | %.2f MiB |", 1000 * c, ck / 1024)
        else if (columns != "") line = line " – | – |"
        # The peak memory in decimal megabytes, as the target gives it.
        target = sprintf("peak < %s MB", peak_mb)
        met = k * 1024 < peak_mb * 1000000
        if (ratio != "") {
            target = target sprintf(", ≤ %s×", ratio)
            met = met && p <= ratio * b
        }
        if (ms != "") {
            target = target sprintf(", ≤ %s ms", ms)
            met = met && 1000 * p <= ms
        }
        if (as_fast != "" && compared != "") {
            target = target ", ≤ other build"
            met = met && p <= 1.05 * c
        }
        if (beside != "") {
            target = target sprintf(", ≤ %s× %s (%.2f ms)", bf, bp, 1000 * bm)
            met = met && p <= bf * bm
        }
        print line sprintf(" %s | %s |", target, met ? "met" : "MISSED")
    }')
    rows+=("$row")
    case $row in
        *"| MISSED |") missed+=("$shown") ;;
    esac
}

ratio=2 as_fast=1 run_case default-movegen fair07.txt movegen "${default_switches[@]}"
ratio=2 as_fast=1 run_case default-pscards "$default_stem.tue" pscards "${default_card_switches[@]}"
ratio=2 as_fast=1 run_case default-texcards "$default_stem.tue" texcards "${default_card_switches[@]}"
ratio=15 ms=40 run_case large-movegen fair127.txt movegen -p254 -b253
ratio=3.5 run_case large-pscards brip127253.tue pscards -p254
ratio=3.5 run_case large-texcards brip127253.tue texcards -p254
# An older build to compare with may have no pdfcards.
pdf_compare=$([ -n "$compare" ] && [ -x "$compare/pdfcards/pdfcards" ] && echo "$compare" || true)
compare=$pdf_compare ratio=2 beside=pscards:1.5 run_case default-pdfcards "$default_stem.tue" \
    pdfcards "${default_card_switches[@]}"
compare=$pdf_compare ratio=3 beside=pscards:1.5 run_case large-pdfcards brip127253.tue pdfcards -p254
# The table cards and the movement sheet of the same inputs: the table
# cards at 14 pairs no slower than the other build (an older build's sheet
# may be another print); at 254 pairs each within a peak memory of its own,
# as the table cards hold every table's rounds, the sheet its grids and
# pdfcards' large table cards all their pages before they are written.
for program in pscards texcards pdfcards; do
    row_compare=$compare
    [ "$program" = pdfcards ] && row_compare=$pdf_compare
    compare=$row_compare ratio=2 as_fast=1 run_case "default-$program-t" "$default_stem.tue" \
        "$program" "${default_card_switches[@]}" -t
    compare=$row_compare ratio=2 run_case "default-$program-m" "$default_stem.tue" \
        "$program" "${default_card_switches[@]}" -m
done
ratio=3.5 peak_mb=5 run_case large-pscards-t brip127253.tue pscards -p254 -t
ratio=3.5 peak_mb=5 run_case large-texcards-t brip127253.tue texcards -p254 -t
compare=$pdf_compare ratio=6 peak_mb=30 run_case large-pdfcards-t brip127253.tue pdfcards -p254 -t
for program in pscards texcards pdfcards; do
    row_compare=$compare
    [ "$program" = pdfcards ] && row_compare=$pdf_compare
    compare=$row_compare ratio=6 peak_mb=6 run_case "large-$program-m" brip127253.tue "$program" \
        -p254 -m
done
# Written to /dev/null the findings cost nothing to write: the row below,
# where they go to a file, is the one held to a ratio.
run_case broken-movegen broken127.txt movegen -p254 -b253 broken127.txt
ratio=2 output=files run_case broken-movegen-files broken127.txt movegen -p254 -b253 broken127.txt

header="| command | median | write-only median | ratio | peak memory | error-stream lines |"
rule="|---|---|---|---|---|---|"
if [ -n "$compare" ]; then
    header="$header other build | its peak memory |"
    rule="$rule---|---|"
fi
header="$header target | met |"
rule="$rule---|---|"
echo "Release build, $runs runs a command, medians ($(nproc) cores, $(date +%Y-%m-%d))"
echo
echo "$header"
echo "$rule"
printf '%s\n' "${rows[@]}"
echo
if [ ${#missed[@]} -eq 0 ]; then
    echo "Every target met."
else
    echo "Targets missed: ${missed[*]}"
    exit 1
fi
