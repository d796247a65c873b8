#!/usr/bin/env bash
# Runs the card programs of two builds on the same movement files and
# compares everything they write: standard output, the error stream, the exit
# status and every card file, byte for byte.
#
#   tools/compare_card_builds.sh OLD_BUILD NEW_BUILD
#
# OLD_BUILD and NEW_BUILD are build folders (build/release, say) that hold
# movegen/movegen, pscards/pscards and texcards/texcards. The movement files
# are made by the old build's movegen: every example with the switches of its
# first line, a 254-pair round robin in 253 and in 255 rounds, and a 253-pair
# one with its sit-out pair. Prints one line per run and ends with status 1
# when any run differs.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OLD_BUILD NEW_BUILD" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=round_robin_254.sh
source "$top/tools/round_robin_254.sh"

# movement NAME DESCRIPTION MOVEGEN_SWITCHES...: a folder NAME holding the
# movement file that movegen makes, renamed to the card programs' input name.
movement() {
    local name=$1 description=$2
    shift 2
    mkdir -p "$work/inputs/$name"
    cp "$description" "$work/inputs/$name/"
    (cd "$work/inputs/$name" && "$old/movegen/movegen" "$@" "$(basename "$description")" \
        > /dev/null 2>&1 || true)
    local made
    for made in "$work/inputs/$name"/*.fr; do
        mv "$made" "${made%.fr}.tue"
    done
    rm "$work/inputs/$name/$(basename "$description")"
}

failures=0
# compare NAME INPUT PROGRAM ARGUMENTS...: both builds' PROGRAM in fresh
# folders holding the input's movement file.
compare() {
    local name=$1 input=$2 program=$3
    shift 3
    local side
    for side in old new; do
        local dir=$work/runs/$name/$side build=$old
        [ "$side" = new ] && build=$new
        mkdir -p "$dir"
        cp "$work/inputs/$input"/* "$dir/"
        local status=0
        (cd "$dir" && "$build/$program/$program" "$@" > "$work/runs/$name/$side.out" \
            2> "$work/runs/$name/$side.err") || status=$?
        echo "$status" > "$work/runs/$name/$side.status"
    done
    local files
    files=$(find "$work/runs/$name/new" -type f | wc -l)
    if diff -r "$work/runs/$name/old" "$work/runs/$name/new" > /dev/null &&
        cmp -s "$work/runs/$name/old.out" "$work/runs/$name/new.out" &&
        cmp -s "$work/runs/$name/old.err" "$work/runs/$name/new.err" &&
        cmp -s "$work/runs/$name/old.status" "$work/runs/$name/new.status"; then
        echo "same: $program $* ($files files)"
    else
        echo "DIFFERENT: $program $*"
        failures=$((failures + 1))
    fi
}

round_robin_254 > "$work/fair127.txt"
movement fair127 "$work/fair127.txt" -p254 -b253
movement fair127-255 "$work/fair127.txt" -p254 -r255 -b253
for description in "$top"/examples/*.txt; do
    name=$(basename "$description" .txt)
    read -r -a words < "$description"
    switches=()
    after=0
    for word in "${words[@]}"; do
        [ "$after" = 1 ] && switches+=("$word")
        case $word in *movegen) after=1 ;; esac
    done
    movement "$name" "$description" "${switches[@]}"
    pairs=${switches[0]#-p}
    for program in pscards texcards; do
        compare "$program-$name" "$name" "$program" "-p$pairs"
        compare "$program-$name-s" "$name" "$program" "-p$pairs" -s
        compare "$program-$name-extra" "$name" "$program" "-p$pairs" +1
    done
    compare "texcards-$name-e" "$name" texcards "-p$pairs" -e -2488
done
for program in pscards texcards; do
    compare "$program-254" fair127 "$program" -p254
    compare "$program-254-s" fair127 "$program" -p254 -s
    compare "$program-254-extra" fair127 "$program" -p254 +200
    compare "$program-255" fair127-255 "$program" -p254 -r255
    compare "$program-255-s-extra" fair127-255 "$program" -p254 -r255 -s +7
    compare "$program-253" fair127 "$program" -p253
done
compare texcards-254-e fair127 texcards -p254 -e -2488
compare texcards-255-e fair127-255 texcards -p254 -r255 -e
if [ "$failures" -gt 0 ]; then
    echo "$failures runs differ" >&2
    exit 1
fi
echo "every run the same"
