#!/usr/bin/env bash
# The library of movements for the formats clubs play, remade from scratch:
#   tools/make_library.sh [seconds] [seed]
# For every number of pairs from 9 to 30 and every number of rounds of 7, 8,
# 9, 10, 12 and 13 that is fewer than that field's round robin (pairs - 1
# rounds, pairs rounds for an odd number), 118 formats, it runs
#   movesearch -pP -rR -tSECONDS -nSEED -j2
# with the search's own default board sets B and saves the text as
# examples/club-PP-pairs-RR-rounds.asc. Then it searches B + 1 board sets,
# a full search as long as the first, and keeps the result as
# examples/club-PP-pairs-RR-rounds-BB-sets.asc when movetext's report finds
# it fairer: fewer check findings, then a lower averaged badness. With an odd
# number of pairs both keep the empty table at the last table (-f); a third
# search lets it move and is kept as ...-moving-empty-table.asc where it is
# fairer by more than 0.10. Last, pair 1 stays at table 1 (-k1), kept as
# ...-stationary.asc.
# For 9, 15, 21, 25, 27 and 28 pairs, whose ring descriptions are not proven
# optimal, it searches the complete round robin for twice the seconds, and
# keeps it as examples/round-robin-PP-pairs.asc when it is fairer than the
# README's figures of the ring description.
# Last it writes examples/index.md from movetext's report of every file.
# Defaults: 30 seconds, seed 1. Six searches run at a time (LIBRARY_JOBS says
# otherwise), each on two threads.
#   tools/make_library.sh --index
# only writes the index anew from the files there are, keeping the command
# and date its first lines give.
#   tools/make_library.sh --recheck [seconds] [seed]
# searches every file of the library that keeps check findings again, for
# 600 seconds unless told otherwise, with the switches its name gives; a
# result that is fairer replaces the file. It prints a line a file, then
# writes the index anew.
# The programs come from build/release, built there with the preset
# "release" where they are missing; MOVEMENTS_BIN names another build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
examples=$top/examples
index=$examples/index.md
bin=${MOVEMENTS_BIN:-$top/build/release}
movesearch=$bin/movesearch/movesearch
movetext=$bin/movetext/movetext
jobs=${LIBRARY_JOBS:-6}
rounds_played=(7 8 9 10 12 13)
round_robin_pairs=(28 27 25 21 15 9)

die() {
    echo "make_library: $1" >&2
    exit 1
}

two() { printf '%02d' "$1"; }

tables_of() { echo $((($1 + 1) / 2)); }

round_robin_rounds() { # pairs
    if [ $(($1 % 2)) -eq 1 ]; then echo "$1"; else echo $(($1 - 1)); fi
}

# The club formats, fewer rounds than the field's round robin, as words
# "pairs:rounds", the fields from the first number of pairs to the second.
club_formats() { # first last
    local step=1 pairs rounds
    [ "$1" -le "$2" ] || step=-1
    for pairs in $(seq "$1" "$step" "$2"); do
        for rounds in "${rounds_played[@]}"; do
            [ "$rounds" -lt "$(round_robin_rounds "$pairs")" ] && echo "$pairs:$rounds"
        done
    done
}

# The comment lines of a text movement as one line, their "# " taken off, so
# that a sentence the search wrapped reads whole.
comments_of() { # file
    sed -n 's/^# //p' "$1" | tr '\n' ' '
}

# Runs movetext on a text movement in a folder of its own and prints
# "pairs rounds tables findings badness": the count line's figures, the
# number of finding lines on the error stream and the averaged badness.
report_of() { # file
    local scratch
    scratch=$(mktemp -d)
    cp "$1" "$scratch/movement.asc"
    if ! (cd "$scratch" && "$movetext" movement.asc > report.txt 2> findings.txt); then
        rm -rf "$scratch"
        die "movetext cannot read $1"
    fi
    local counts badness findings
    counts=$(sed -n 's/^movetext: \([0-9]*\) pairs with \([0-9]*\) rounds \([0-9]*\) tables$/\1 \2 \3/p' \
        "$scratch/report.txt" | head -n 1)
    badness=$(sed -n 's/.*the averaged badness is *\([0-9.]*\)$/\1/p' "$scratch/report.txt")
    findings=$(wc -l < "$scratch/findings.txt")
    rm -rf "$scratch"
    if [ -z "$counts" ] || [ -z "$badness" ]; then
        die "movetext's report of $1 has no counts or badness"
    fi
    echo "$counts $findings $badness"
}

# True when the figures "findings badness" of the first are fairer than the
# second's: fewer findings, then a lower badness.
fairer() { # findings badness findings badness
    awk -v f1="$1" -v b1="$2" -v f2="$3" -v b2="$4" \
        'BEGIN { exit !(f1 + 0 < f2 + 0 || (f1 + 0 == f2 + 0 && b1 + 0 < b2 + 0)) }'
}

# True when the figures "findings badness" of the first are fairer than the
# second's by more than 0.10 of badness, or have fewer findings.
fairer_by_a_tenth() { # findings badness findings badness
    awk -v f1="$1" -v b1="$2" -v f2="$3" -v b2="$4" \
        'BEGIN { exit !(f1 + 0 < f2 + 0 || (f1 + 0 == f2 + 0 && b1 + 0.10 < b2 + 0)) }'
}

# One search of a format into the work folder: search NAME SWITCHES...
search() { # name switches...
    local name=$1
    shift
    "$movesearch" "$@" -t"$seconds" -n"$seed" -j2 > "$work/$name.asc" 2> "$work/$name.log" ||
        die "movesearch $* failed"
}

# One format: the search with the default board sets, and a full search with
# one set more, kept where it is fairer; with an odd number of pairs both
# keep the empty table last (-f), and the search whose empty table moves is
# kept where it is fairer by more than 0.10; last the search in which pair 1
# stays at table 1 (-k1).
one_format() { # pairs rounds seconds seed work
    local pairs=$1 rounds=$2 seconds=$3 seed=$4 work=$5
    local name fixed=()
    name=club-$(two "$pairs")-pairs-$(two "$rounds")-rounds
    [ $((pairs % 2)) -eq 1 ] && fixed=(-f)
    search "$name" -p"$pairs" -r"$rounds" "${fixed[@]}"
    local sets more
    sets=$(comments_of "$work/$name.asc" | sed -n 's/.* with \([0-9]*\) board sets\{0,1\}: check findings.*/\1/p')
    [ -n "$sets" ] || die "$name.asc names no board sets"
    more=$((sets + 1))
    local wider
    wider=$name-$(two "$more")-sets
    rm -f "$examples/$name"-*-sets.asc "$examples/$name-moving-empty-table.asc" \
        "$examples/$name-stationary.asc"
    local base line
    base=$(report_of "$work/$name.asc" | cut -d' ' -f4-)
    line="$name: $base"
    if [ "$more" -le 255 ]; then
        search "$wider" -p"$pairs" -r"$rounds" -b"$more" "${fixed[@]}"
        local other
        other=$(report_of "$work/$wider.asc" | cut -d' ' -f4-)
        # shellcheck disable=SC2086
        if fairer $other $base; then
            mv "$work/$wider.asc" "$examples/$wider.asc"
            line="$line; with -b$more $other, kept"
        else
            line="$line; with -b$more $other, not fairer"
        fi
    fi
    if [ ${#fixed[@]} -gt 0 ]; then
        local moving=$name-moving-empty-table found
        search "$moving" -p"$pairs" -r"$rounds"
        found=$(report_of "$work/$moving.asc" | cut -d' ' -f4-)
        # shellcheck disable=SC2086
        if fairer_by_a_tenth $found $base; then
            mv "$work/$moving.asc" "$examples/$moving.asc"
            line="$line; empty table moving $found, kept"
        else
            line="$line; empty table moving $found, not fairer by 0.10"
        fi
    fi
    local stationary=$name-stationary
    search "$stationary" -p"$pairs" -r"$rounds" -k1 "${fixed[@]}"
    mv "$work/$stationary.asc" "$examples/$stationary.asc"
    echo "$line; pair 1 staying $(report_of "$examples/$stationary.asc" | cut -d' ' -f4-)"
    mv "$work/$name.asc" "$examples/$name.asc"
}

# The figures of the ring description for a round robin of pairs, as the
# ready movements' table in docs/reference.md gives them: "findings badness
# file".
readme_round_robin() { # pairs
    sed -n "s/^| $1 | [0-9]* | [0-9]* | \`[^\`]*\` | \([0-9]*\) | \([0-9.]*\) | \`\(examples\/fair[0-9]*\(-$1-pairs\)\{0,1\}\.txt\)\` |$/\1 \2 \3/p" \
        "$top/docs/reference.md" | head -n 1
}

# One complete round robin, kept where it is fairer than the ring
# description.
one_round_robin() { # pairs seconds seed work
    local pairs=$1 seconds=$2 seed=$3 work=$4
    local name
    name=round-robin-$(two "$pairs")-pairs
    local fixed=()
    [ $((pairs % 2)) -eq 1 ] && fixed=(-f)
    "$movesearch" -p"$pairs" "${fixed[@]}" -t"$seconds" -n"$seed" -j2 > "$work/$name.asc" \
        2> "$work/$name.log" || die "movesearch -p$pairs failed"
    local ring found
    ring=$(readme_round_robin "$pairs")
    [ -n "$ring" ] || die "docs/reference.md gives no round robin of $pairs pairs"
    found=$(report_of "$work/$name.asc" | cut -d' ' -f4-)
    # shellcheck disable=SC2086
    if fairer $found ${ring% *}; then
        mv "$work/$name.asc" "$examples/$name.asc"
        echo "$name: $found; ring description ${ring% *}, kept"
    else
        rm -f "$examples/$name.asc"
        echo "$name: $found; ring description ${ring% *}, not fairer"
    fi
}

# The pairs that keep one table in every round of a text movement, as
# "16 at table 1", several joined by ", ", or "–" where every pair moves.
# Each round line holds a North-South pair, an East-West pair and a board
# group for every table; 0 is the sit-out pair's empty seat.
staying_pairs_of() { # file
    awk '
        NR == 1 { next }
        { sub(/#.*/, "") }
        NF == 0 { next }
        {
            n = split($0, field, /[ \t,-]+/)
            t = 0
            for (i = 1; i <= n; i++) {
                if (field[i] == "") continue
                place = (t % 3)
                if (place == 0) table = t / 3 + 1
                if (place < 2 && field[i] + 0 > 0) {
                    p = field[i] + 0
                    if (!(p in seen)) { seen[p] = table; stays[p] = 1 }
                    else if (seen[p] != table) stays[p] = 0
                    if (p > highest) highest = p
                }
                t++
            }
        }
        END {
            shown = ""
            for (p = 1; p <= highest; p++) {
                if (p in stays && stays[p]) {
                    shown = shown (shown == "" ? "" : ", ") p " at table " seen[p]
                }
            }
            print (shown == "" ? "–" : shown)
        }' "$1"
}

# The same for a ring description: a pair line ("14 NS") keeps its pair at
# the table of its table line; the sit-out pair, numbered above the pairs,
# is no pair that plays.
staying_pairs_of_description() { # file pairs
    awk -v pairs="$2" '
        /^#/ || NF == 0 { next }
        $2 == "NS" || $2 == "EW" { if ($1 + 0 <= pairs) stays[$1 + 0] = 1; next }
        NF >= 3 { table[$2 + 0] = $1 + 0; table[$3 + 0] = $1 + 0 }
        END {
            shown = ""
            for (p = 1; p <= pairs; p++) {
                if (p in stays) shown = shown (shown == "" ? "" : ", ") p " at table " table[p]
            }
            print (shown == "" ? "–" : shown)
        }' "$1"
}

# The boards a director deals for a movement: every board set at two and at
# three boards a round, "18 | 27".
boards_to_deal() { # board-sets
    echo "$((2 * $1)) | $((3 * $1))"
}

# A row of the index for a text movement:
# | pairs | rounds | tables | board sets | boards at 2 | at 3 | pair that stays |
# findings | badness | lower bound | ring | file |
index_row() { # file
    local file=$1 comments header sets bound ring report
    report=$(report_of "$file")
    read -r pairs rounds tables findings badness <<< "$report"
    header=$(head -n 1 "$file")
    read -r _ _ _ sets _ <<< "$header"
    comments=$(comments_of "$file")
    if [[ $comments == *"none is proven where findings are forced"* ]]; then
        bound=none
    else
        bound=$(sed -n 's/.*Lower bound for a movement without findings: averaged badness \([0-9]*\.[0-9][0-9]\).*/\1/p' \
            <<< "$comments")
    fi
    # "The fairest ring movement that movegen makes of these counts found: check
    # findings 18, averaged badness 3.32", or in later words "... the fairest ring
    # movement movegen makes of these counts at check findings 16, ...".
    ring=$(sed -n 's/.*ring movement[^.]* check findings \([0-9]*\), averaged badness \([0-9]*\.[0-9][0-9]\).*/\1, \2/p' \
        <<< "$comments")
    if [ -z "$bound" ] || [ -z "$ring" ]; then
        die "$file lacks the comment on the lower bound or the ring"
    fi
    echo "| $pairs | $rounds | $tables | $sets | $(boards_to_deal "$sets") | $(staying_pairs_of "$file") | $findings | $badness | $bound | $ring | \`examples/${file##*/}\` |"
}

# A row of the index for a round robin's ring description, with the figures
# of the ready movements' table.
description_row() { # pairs
    local pairs=$1 findings badness file rounds
    read -r findings badness file <<< "$(readme_round_robin "$pairs")"
    [ -n "$file" ] || die "docs/reference.md gives no round robin of $pairs pairs"
    rounds=$(round_robin_rounds "$pairs")
    echo "| $pairs | $rounds | $(tables_of "$pairs") | $rounds | $(boards_to_deal "$rounds") | $(staying_pairs_of_description "$top/$file" "$pairs") | $findings | $badness | – | – | \`$file\` |"
}

# A row of the stationary table: the format's free file and its stationary
# file side by side, and the cost in badness.
stationary_row() { # free-file stationary-file
    local free stationary its_pairs its_rounds free_findings free_badness findings badness
    free=$(report_of "$1")
    stationary=$(report_of "$2")
    read -r its_pairs its_rounds _ free_findings free_badness <<< "$free"
    read -r _ _ _ findings badness <<< "$stationary"
    echo "| $its_pairs | $its_rounds | $free_findings, $findings | $free_badness, $badness |" \
        "$(awk -v a="$badness" -v b="$free_badness" 'BEGIN { printf "%.2f", a - b }') |" \
        "\`examples/${2##*/}\` |"
}

# A row of the findings table for a text movement with check findings: its
# findings and how many its counts force, as its comments give them.
findings_row() { # file
    local findings forced
    findings=$(report_of "$1" | cut -d' ' -f4)
    [ "$findings" -gt 0 ] || return 0
    forced=$(comments_of "$1" | sed -n 's/.*At least \([0-9]*\) of them are forced.*/\1/p')
    echo "| $findings | ${forced:-0} | \`examples/${1##*/}\` |"
}

write_index() { # seconds seed date run
    local seconds=$1 seed=$2 date=$3 run=$4 pairs rounds file
    local head='| Pairs | Rounds | Tables | Board sets | Boards at 2 a round | Boards at 3 a round | Pair that stays | Check findings | Averaged badness | Lower bound | Ring search (findings, badness) | File |'
    local rule='|---|---|---|---|---|---|---|---|---|---|---|---|'
    {
        echo "# Choosing a movement"
        echo
        echo "Find the number of pairs that came and the rounds the evening has time for: the row's file is"
        echo "the movement to print. \`tools/make_cards.sh -pP -rR\` (or \`tools/make_cards.sh P R\`) prints"
        echo "the default of those counts, the file \`club-PP-pairs-RR-rounds.asc\`, in which the pairs sit"
        echo "freely (for a round robin \`round-robin-PP-pairs.asc\` where there is one, else the ring"
        echo "description \`fair*.txt\`), and \`tools/make_cards.sh examples/NAME.asc\` prints any row. The columns:"
        echo
        echo "- **Tables** to set up, (pairs + 1) / 2; with an odd number of pairs one pair sits out each"
        echo "  round."
        echo "- **Board sets**, and the **boards to deal** for two and for three boards a round: every set is"
        echo "  played at one table a round and passed on, table 1's to the stand."
        echo "- **Pair that stays**: the pair that keeps its table all evening (a playing director, a pair"
        echo "  that cannot move), or – where every pair moves."
        echo "- **Check findings**: what is wrong with the movement, a pair that meets another twice or plays"
        echo "  a board set twice; 0 is best. Some counts force findings."
        echo "- **Averaged badness**: how unevenly the pairs are compared with each other on the boards; 0"
        echo "  is perfect, the lower, the fairer. The **lower bound** is the least badness a movement of those"
        echo "  counts without findings can have (none where the counts force findings)."
        echo "- **Ring search**: the fairest ring movement \`movesearch -d\` found for the same counts, the"
        echo "  figure the row is measured against."
        echo
        echo "Where several rows share pairs and rounds, the first is the default; a name ending in"
        echo "\`-BB-sets.asc\` deals BB board sets, one more than the default, and is fairer for it."
        echo "The figures are those \`movetext NAME.asc\` reports for the file: the check findings (the lines"
        echo "it writes on the error stream) and the averaged badness; the lower bound and the ring search are"
        echo "the file's comments. In every file the board sets move as \`movegen\` moves them: each table"
        echo "plays the next set every round, set 1 after the last."
        echo
        echo "Made on $date by \`tools/make_library.sh $seconds $seed\`: \`movesearch -pP -rR -t$seconds -n$seed -j2\`"
        echo "for every format below (time limit $seconds s, seed $seed), and as long again with \`-bB\`, one board set"
        echo "more, kept where that is fairer; the round robins with \`movesearch -pP -t$((2 * seconds)) -n$seed -j2\`. A"
        echo "search bounded by time may find another movement when run again. With an odd number of pairs"
        echo "every search but one keeps the empty table at the last table (\`-f\`); the one whose empty table"
        echo "moves is kept as \`...-moving-empty-table.asc\` where it is fairer by more than 0.10. Every format"
        echo "also has \`...-stationary.asc\`, searched with \`-k1\`: pair 1 stays at table 1 in every round."
        [ -z "$run" ] || { echo; echo "$run"; }
        echo
        echo "## Fewer rounds than a round robin"
        echo
        echo "<!-- library table: checked by tests/e2e/library_test.cpp -->"
        echo "$head"
        echo "$rule"
        local format other
        for format in $(club_formats 9 30); do
            pairs=${format%:*} rounds=${format#*:}
            file=$examples/club-$(two "$pairs")-pairs-$(two "$rounds")-rounds.asc
            [ -f "$file" ] || die "$file is missing"
            index_row "$file"
            for other in "${file%.asc}"-*-sets.asc "${file%.asc}-moving-empty-table.asc" \
                "${file%.asc}-stationary.asc"; do
                [ -f "$other" ] && index_row "$other"
            done
        done
        echo
        echo "## Files with check findings"
        echo
        echo "Every text movement above that keeps check findings, and how many of them its counts force"
        echo "(its comments give the reasons: more rounds than board sets, more tables than board sets, or"
        echo "more rounds than other pairs to meet)."
        echo
        echo "| Check findings | Forced by the counts | File |"
        echo "|---|---|---|"
        for file in "$examples"/club-*.asc "$examples"/round-robin-*.asc; do
            [ -f "$file" ] && findings_row "$file"
        done
        echo
        echo "## A pair that stays at table 1"
        echo
        echo "The movements in which pair 1 stays at table 1 in every round (it may switch direction), for a"
        echo "playing director or a pair that cannot move, beside the format's free one: their check findings"
        echo "and averaged badness, and the cost, the badness the stationary pair adds."
        echo
        echo "<!-- stationary table: checked by tests/e2e/library_test.cpp -->"
        echo "| Pairs | Rounds | Check findings (free, stationary) | Averaged badness (free, stationary) | Cost | File |"
        echo "|---|---|---|---|---|---|"
        for format in $(club_formats 9 30); do
            pairs=${format%:*} rounds=${format#*:}
            file=$examples/club-$(two "$pairs")-pairs-$(two "$rounds")-rounds.asc
            [ -f "${file%.asc}-stationary.asc" ] && stationary_row "$file" "${file%.asc}-stationary.asc"
        done
        echo
        echo "## Round robins"
        echo
        echo "Every pair meets every other once. The descriptions \`examples/fair*.txt\` are the ring"
        echo "movements of the ready movements' table in [docs/reference.md](../docs/reference.md), run with"
        echo "\`movegen\` (their figures are that table's); an \`.asc\` file is a round robin the search found"
        echo "fairer than the ring description."
        echo
        echo "<!-- library table: checked by tests/e2e/library_test.cpp -->"
        echo "$head"
        echo "$rule"
        for pairs in $(seq 3 30); do
            description_row "$pairs"
            file=$examples/round-robin-$(two "$pairs")-pairs.asc
            [ -f "$file" ] && index_row "$file"
        done
    } > "$index.new"
    mv "$index.new" "$index"
}

# One file with check findings searched again for seconds with the switches
# its name gives (the board sets of "-BB-sets", "-f" for an odd field but
# where the empty table moves, "-k1" where pair 1 stays); the result replaces
# the file where it is fairer.
recheck_file() { # file seconds seed work
    local file=$1 seconds=$2 seed=$3 work=$4 name pairs switches
    name=$(basename "$file" .asc)
    if [[ $name =~ ^club-([0-9]+)-pairs-([0-9]+)-rounds(-([0-9]+)-sets)?(-moving-empty-table)?(-stationary)?$ ]]; then
        pairs=$((10#${BASH_REMATCH[1]}))
        switches=(-p"$pairs" -r$((10#${BASH_REMATCH[2]})))
        [ -z "${BASH_REMATCH[4]}" ] || switches+=(-b$((10#${BASH_REMATCH[4]})))
        [ $((pairs % 2)) -eq 0 ] || [ -n "${BASH_REMATCH[5]}" ] || switches+=(-f)
        [ -z "${BASH_REMATCH[6]}" ] || switches+=(-k1)
    elif [[ $name =~ ^round-robin-([0-9]+)-pairs$ ]]; then
        pairs=$((10#${BASH_REMATCH[1]}))
        switches=(-p"$pairs")
        [ $((pairs % 2)) -eq 0 ] || switches+=(-f)
    else
        die "$file is no file of the library"
    fi
    local before after
    before=$(report_of "$file" | cut -d' ' -f4-)
    "$movesearch" "${switches[@]}" -t"$seconds" -n"$seed" -j2 > "$work/$name.asc" \
        2> "$work/$name.log" || die "movesearch ${switches[*]} failed"
    after=$(report_of "$work/$name.asc" | cut -d' ' -f4-)
    # shellcheck disable=SC2086
    if fairer $after $before; then
        mv "$work/$name.asc" "$file"
        echo "$name (${switches[*]} -t$seconds): $before; searched again $after, kept"
    else
        echo "$name (${switches[*]} -t$seconds): $before; searched again $after, not fairer"
    fi
}

if [ "${1:-}" = --one-recheck ]; then
    recheck_file "$2" "$3" "$4" "$5"
    exit
fi
if [ "${1:-}" = --one-format ]; then
    one_format "$2" "$3" "$4" "$5" "$6"
    exit
fi
if [ "${1:-}" = --one-round-robin ]; then
    one_round_robin "$2" "$3" "$4" "$5"
    exit
fi

if [ ! -x "$movesearch" ] || [ ! -x "$movetext" ]; then
    [ -z "${MOVEMENTS_BIN:-}" ] || die "no movesearch and movetext in $bin"
    echo "== building the programs in build/release"
    (cd "$top" && cmake --preset release > /dev/null &&
        cmake --build --preset release --target movesearch movetext > /dev/null) ||
        die "building the programs failed"
fi

if [ "${1:-}" = --index ]; then
    [ -f "$index" ] || die "there is no $index to take the command and date from"
    # shellcheck disable=SC2016
    made=$(sed -n 's/^Made on \([0-9-]*\) by `tools\/make_library.sh \([0-9]*\) \([0-9]*\)`.*/\1 \2 \3/p' "$index")
    read -r date seconds seed <<< "$made"
    [ -n "${seed:-}" ] || die "the first lines of $index give no command and date"
    run=$(grep '^Run with LIBRARY_JOBS=' "$index" || true)
    write_index "$seconds" "$seed" "$date" "$run"
    echo "make_library: wrote $index"
    exit
fi

if [ "${1:-}" = --recheck ]; then
    seconds=${2:-600}
    seed=${3:-1}
    if ! [[ $seconds =~ ^[0-9]+$ ]] || ! [[ $seed =~ ^[0-9]+$ ]]; then
        die "usage: make_library.sh --recheck [seconds] [seed]"
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for file in "$examples"/club-*.asc "$examples"/round-robin-*.asc; do
        [ "$(report_of "$file" | cut -d' ' -f4)" -gt 0 ] && echo "--one-recheck $file $seconds $seed $work"
    done | xargs -P "$jobs" -L 1 "$0"
    "$0" --index
    exit
fi

seconds=${1:-30}
seed=${2:-1}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ! [[ $seed =~ ^[0-9]+$ ]]; then
    die "usage: make_library.sh [seconds] [seed]"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
started_at=$(date -u +%H:%M)
started_load=$(cut -d' ' -f1-3 /proc/loadavg)

# The round robins first, as they take longest; then every format, the
# largest fields first.
{
    for pairs in "${round_robin_pairs[@]}"; do
        echo "--one-round-robin $pairs $((2 * seconds)) $seed $work"
    done
    for format in $(club_formats 30 9); do
        echo "--one-format ${format%:*} ${format#*:} $seconds $seed $work"
    done
} | xargs -P "$jobs" -L 1 "$0"

ended_load=$(cut -d' ' -f1-3 /proc/loadavg)
minutes=$(( ($(date +%s) - started) / 60 ))
write_index "$seconds" "$seed" "$(date +%Y-%m-%d)" \
    "Run with LIBRARY_JOBS=$jobs (searches at a time, each on two threads and the ring search's), from $started_at to $(date -u +%H:%M) UTC ($minutes minutes), the machine's load average (1, 5, 15 minutes) $started_load at the start and $ended_load at the end."
echo "make_library: wrote $index"
