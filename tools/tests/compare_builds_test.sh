#!/usr/bin/env bash
# Proves that the build comparer tells: it compares the build with a copy of
# itself (the same), with stand-ins that change one byte of standard output or
# of a card file (a difference), and on cases that end otherwise than they
# expect in both builds (a failure where success is expected, a success where
# a failure is). A few cases each, so that it stays quick:
#   tools/tests/compare_builds_test.sh BUILD_DIR
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
compare=$top/tools/compare_builds.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# A build folder whose programs are the build's, but for the program named,
# which is a stand-in running the script given with $real the built one.
make_build() { # folder [program script]
    local tool
    for tool in movegen pscards texcards; do
        mkdir -p "$1/$tool"
        if [ "$tool" = "${2:-}" ]; then
            printf '#!/bin/sh\nreal=%s\n%s\n' "$build/$tool/$tool" "$3" > "$1/$tool/$tool"
            chmod +x "$1/$tool/$tool"
        else
            ln -s "$build/$tool/$tool" "$1/$tool/$tool"
        fi
    done
}

# Runs the comparer on the build and NEW, keeping what it says, and checks
# its status.
run_compare() { # name status new-build arguments...
    local name=$1 expected=$2 new=$3
    shift 3
    local status=0
    "$compare" "$@" "$build" "$new" > "$work/$name.said" 2>&1 || status=$?
    echo "-- $name: compare_builds.sh $* (status $status)"
    cat "$work/$name.said"
    [ "$status" = "$expected" ] || fail "$name: status $status, expected $expected"
}

said() { # name line-pattern
    grep -Eq -- "$2" "$work/$1.said" || fail "$1: no line matching '$2'"
}

make_build "$work/same"

# -- The same build: every case the same, a 9-round example's cards with its
# -r9, a failure the case expects, and one whose merged log is in program
# order.
run_compare same 0 "$work/same" --case fair07 --case texcards-fair08-16-pairs-9-rounds \
    --case card-file-refused-ps --case no-description
said same '^same +fair07 +movegen -p14 -b13 fair07.txt \(status 0,'
said same '^same +texcards-fair08-16-pairs-9-rounds +texcards -p16 -r9 \(status 0,'
said same '^same +no-description +movegen -p8 \(status 1, a failure as expected,'
said same '^same +card-file-refused-ps +pscards +\(status 1, a failure as expected,'
said same '^all 4 cases the same$'

# -- One byte of movegen's standard output changed: "movegen:" starts it.
# shellcheck disable=SC2016 # the stand-in's script, expanded when it runs
make_build "$work/stdout-byte" movegen 'out=$(mktemp)
status=0
"$real" "$@" > "$out" || status=$?
sed "1s/^m/M/" "$out"
rm -f "$out"
exit $status'
run_compare stdout-byte 1 "$work/stdout-byte" --case fair07 --case fair07-ps
said stdout-byte '^DIFFERS fair07 +movegen -p14 -b13 fair07.txt: standard output,merged log$'
said stdout-byte '^same +fair07-ps '
said stdout-byte '^1 of 2 cases not the same or not as they expect: fair07$'

# -- One byte of a card file changed: the first of bri0713a.ps.
# shellcheck disable=SC2016 # the stand-in's script, expanded when it runs
make_build "$work/file-byte" pscards 'status=0
"$real" "$@" || status=$?
printf "#" | dd of=bri0713a.ps bs=1 count=1 conv=notrunc 2> /dev/null
exit $status'
run_compare file-byte 1 "$work/file-byte" --case pscards-fair07
said file-byte '^DIFFERS pscards-fair07 +pscards -p14: files \(apart\),files \(merged\)$'

# -- Runs that fail in both builds where the case expects success: the cards
# of a 9-round example without its -r9 look for the movement file of 15
# rounds, and movegen without a description finds none. A case that expects a
# failure and succeeds in both fails the comparison too.
cat > "$work/cases.txt" << 'EOF'
# Failures nobody expects.
cards-without-rounds|ok|same|m-fair08-16-pairs-9-rounds/brip0809.tue|pscards -p16
no-description-ok|ok|same||movegen -p8

fair07|ok|same|fair07.txt|movegen -p14 -b13 fair07.txt
fair07-said-to-fail|fails|same|fair07.txt|movegen -p14 -b13 fair07.txt
EOF
run_compare both-fail 1 "$work/same" --case-list "$work/cases.txt"
said both-fail '^FAILS +cards-without-rounds +pscards -p16: status 1 in both builds, where the case expects success$'
said both-fail '^FAILS +no-description-ok +movegen -p8: status 1 in both builds'
said both-fail '^same +fair07 '
said both-fail '^PASSES +fair07-said-to-fail +movegen -p14 -b13 fair07.txt: status 0 in both builds, where the case expects a failure$'
said both-fail '^3 of 4 cases not the same or not as they expect: cards-without-rounds no-description-ok fair07-said-to-fail$'

# -- The lists: 123 program cases and 224 card runs, each a 9-round example's
# card run with the example's -r9; and wrong calls end with status 2.
"$compare" --only programs --list > "$work/programs.txt"
"$compare" --only cards --list > "$work/cards.txt"
test "$(wc -l < "$work/programs.txt")" -eq 123 || fail "not 123 program cases"
test "$(wc -l < "$work/cards.txt")" -eq 224 || fail "not 224 card runs"
test "$(grep -c '9-rounds' "$work/cards.txt")" -eq 14 || fail "not 14 card runs of 9-round examples"
test "$(grep '9-rounds' "$work/cards.txt" | grep -c -- '|[a-z]*cards -p[0-9]* -r9')" -eq 14 ||
    fail "a card run of a 9-round example without its -r9"
run_compare no-such-case 2 "$work/same" --case no-such-case
said no-such-case '^compare_builds: no case named no-such-case$'
echo 'one|perhaps|same|fair07.txt|movegen' > "$work/wrong-case.txt"
run_compare wrong-case 2 "$work/same" --case-list "$work/wrong-case.txt"
said wrong-case '^compare_builds: not a case: one\|perhaps'

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "all checks passed"
