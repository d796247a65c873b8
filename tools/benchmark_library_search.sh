#!/usr/bin/env bash
# How far movesearch gets in 1, 10 and 60 seconds on a dozen club formats of
# the library: prints a Markdown table of the check findings and averaged
# badness of the movement each run writes (the figures of its first comment
# line), beside the ring search's (-d) at 60 s.
#
#   tools/benchmark_library_search.sh [THREADS] [PARALLEL]   (default 2 threads, 4 runs at once)
#
# Builds the release preset first. Every run uses seed 1 and THREADS threads.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
threads=${1:-2}
parallel=${2:-4}
(cd "$top" && cmake --preset release > /dev/null &&
    cmake --build --preset release --target movesearch > /dev/null)
search=$top/build/release/movesearch/movesearch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=("-p9 -r7" "-p12 -r8" "-p13 -r8" "-p14 -r7" "-p16 -r9" "-p16 -r12" "-p18 -r9"
    "-p20 -r10" "-p22 -r8" "-p24 -r8" "-p26 -r12" "-p30 -r13")

# One run: its switches and limit, written to a file named after both.
run() {
    local switches=$1 seconds=$2 extra=$3
    # shellcheck disable=SC2086
    "$search" $switches $extra "-t$seconds" -n1 "-j$threads" > "$work/$(echo "$switches $extra $seconds" | tr -c 'a-z0-9\n' _).out" 2> /dev/null || true
}
export -f run
export search work threads
for seconds in 1 10 60; do
    for c in "${cases[@]}"; do
        printf '%s\t%s\t%s\n' "$c" "$seconds" ""
    done
done > "$work/jobs"
for c in "${cases[@]}"; do
    printf '%s\t%s\t%s\n' "$c" 60 "-d"
done >> "$work/jobs"
tr '\t' '\n' < "$work/jobs" | xargs -d '\n' -n 3 -P "$parallel" bash -c 'run "$0" "$1" "$2"'

# The figures a run's output states: "findings / badness".
figures_of() {
    local file
    file=$work/$(echo "$1" | tr -c 'a-z0-9\n' _).out
    if [ ! -s "$file" ]; then
        echo "none"
        return
    fi
    # The text output's first comment, or the description's first line with -d.
    sed -n -E '1,3{s/.*check findings ([0-9]+), averaged badness ([0-9]+[.][0-9]+).*/\1 \/ \2/p}' "$file" | head -n 1
}

echo "| counts | 1 s | 10 s | 60 s | ring search (-d), 60 s |"
echo "|---|---|---|---|---|"
for c in "${cases[@]}"; do
    echo "| \`$c\` | $(figures_of "$c  1") | $(figures_of "$c  10") | $(figures_of "$c  60") | $(figures_of "$c -d 60") |"
done
