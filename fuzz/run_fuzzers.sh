#!/usr/bin/env bash
# Runs each fuzz target of the fuzz preset's build for a bounded time on a
# copy of its committed corpus. Fails on the first finding, whose input is
# kept in the work directory named at the end.
#   fuzz/run_fuzzers.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz/fuzz
work=$(mktemp -d "${TMPDIR:-/tmp}/movements-fuzz-run-XXXXXX")

for target in description movement_file text_format; do
    fuzzer="$PWD/$build/${target}_fuzzer"
    corpus="$work/$target"
    mkdir -p "$corpus"
    cp fuzz/corpus/$target/* "$corpus/"
    echo "fuzzing $target for $seconds seconds"
    # The programs' own output is closed (close_fd_mask=3); the fuzzer still
    # reports to the error stream. No reader keeps more than a line and the
    # chart of the largest movement (255 pairs, 255 rounds: half a megabyte),
    # so any single allocation above 16 MB traps as a fault, as does a
    # process above 1 GB.
    if ! "$fuzzer" -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 \
        -malloc_limit_mb=16 -rss_limit_mb=1024 \
        -artifact_prefix="$work/$target-" "$corpus" > "$work/$target.log" 2>&1; then
        tail -n 60 "$work/$target.log"
        echo "fuzz target $target found a fault; its input is in $work"
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/$target.log"
done
rm -rf "$work"
