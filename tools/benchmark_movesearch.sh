#!/usr/bin/env bash
# Times movesearch's round robins for every number of pairs from 3 to 30 and
# prints a Markdown table: the figures it reaches, what it proves of them,
# the time its progress lines give for its best movement, and hyperfine's
# mean and spread of whole runs.
#
#   tools/benchmark_movesearch.sh [RUNS] [SECONDS]   (default 5 runs, 60 s)
#
# Builds the release preset first. A search that proves nothing runs to its
# time limit, SECONDS; it is run once, and the table says so instead of
# timing it again. This is a benchmark, not a test: it asserts nothing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
limit=${2:-60}
command -v hyperfine > /dev/null || { echo "benchmark: hyperfine is not installed" >&2; exit 1; }

build=$top/build/release
(cd "$top" && cmake --preset release > /dev/null &&
    cmake --build --preset release --target movesearch > /dev/null)
search=$build/movesearch/movesearch

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# movesearch -d (the ring search) writes a description, whose first line gives
# the figures.
# shellcheck source=SCRIPTDIR/example_switches.sh
. "$(dirname "$0")/example_switches.sh"

# What the last line on the error stream says is proven, in short.
proven_of() {
    case $1 in
        *"optimal: no check findings"*) echo "optimal (badness 0)" ;;
        *"optimal: no round robin"*) echo "optimal (lower bound)" ;;
        *"all were measured"*) echo "every round robin measured" ;;
        *"never switches"*) echo "best without switches" ;;
        *"sit-out pair stays at table 1"*) echo "best with the sit-out pair at table 1" ;;
        *) echo "no" ;;
    esac
}

echo "| Pairs | Check findings, badness | Proven | Best found after | Whole run |"
echo "|---|---|---|---|---|"
for pairs in $(seq 3 30); do
    "$search" -d "-p$pairs" "-t$limit" > "$work/out" 2> "$work/err"
    example_read "$work/out" || true
    figures="$example_findings, $example_badness"
    last=$(tail -1 "$work/err")
    best=$(grep ' s: check findings' "$work/err" | tail -1 | sed 's/^[^:]*: \([0-9.]*\) s:.*/\1 s/')
    if [[ $last == *"stopped at the time limit"* ]]; then
        whole="the time limit, $limit s"
    else
        # hyperfine's advice about noisy machines would break the table.
        hyperfine --warmup 1 --runs "$runs" --shell=none --style none \
            --export-csv "$work/times.csv" "$search -d -p$pairs -t$limit" > /dev/null 2> "$work/warnings" ||
            { cat "$work/warnings" >&2; exit 1; }
        # command,mean,stddev,median,user,system,min,max in seconds
        whole=$(awk -F, 'NR == 2 { printf "%.1f ms ± %.1f ms", $2 * 1000, $3 * 1000 }' \
            "$work/times.csv")
    fi
    echo "| $pairs | $figures | $(proven_of "$last") | $best | $whole |"
done
