#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's check of the busy bar's frames (bench/check.awk), called as scripts/bench.sh
# calls it, on figures of its own: each counted update's paints against the median of five
# plain runs', give or take one, the first update's as the second's (the median of figures in
# any order, and of an even count); a frame too many or too few, or a figure missing, marks the
# row FRAMES, says so, and fails the run. Then the rows of the results file's reading, held to a
# count of instructions: one over it, or without a figure, fails the run.
# Usage: test_bench_check.sh SOURCE_DIR
check="$1/bench/check.awk"
work="$(mktemp -d)" || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

# row NAME PLAIN_FIRST PLAIN COUNTED_FIRST COUNTED STATUS TEXT: the plain runs' paints of the
# first and second update (a figure a run, "-" for a run that reported none), the counted run's
# ("-": not reported), the status the check must end with, and a line it must print ("" for
# none: then it must print no FRAMES and no sentence).
row() {
    name="$1"
    plain_first="$2"
    plain="$3"
    counted_first="$4"
    counted="$5"
    expected="$6"
    text="$7"
    out="$work/out"
    rm -rf "$out"
    mkdir "$out"
    printf 'https 1 50000000\n' >"$out/program.counts"
    printf 'https 1 4000000\n' >"$out/fetch.counts"
    : >"$out/floor.counts"
    : >"$out/program.plain"
    : >"$out/program.https.out"
    # Each plain run prints its first update's paints, then its second's.
    set -- $plain
    for first in $plain_first; do
        [ "$first" = - ] || echo "bar https.first $first" >>"$out/program.plain"
        [ "$1" = - ] || echo "bar https $1" >>"$out/program.plain"
        shift
    done
    [ "$counted_first" = - ] || echo "bar https.first $counted_first" >>"$out/program.https.out"
    [ "$counted" = - ] || echo "bar https $counted" >>"$out/program.https.out"
    printf '# action program dump floor target budget what\n' >"$work/budgets.txt"
    printf 'https https fetch:https - 14.68 the second update\n' >>"$work/budgets.txt"

    awk -v out="$out" -f "$check" "$work/budgets.txt" >"$work/printed" 2>&1
    status=$?
    problem=""
    [ "$status" = "$expected" ] || problem="it ended with status $status, not $expected"
    if [ -n "$text" ]; then
        grep -qxF "$text" "$work/printed" || problem="$problem; no line \"$text\""
        # The table's row is the second update's.
        case "$text" in
        https:*) grep -q '^https .*FRAMES' "$work/printed" || problem="$problem; the row is not marked FRAMES" ;;
        esac
    elif grep -q 'FRAMES\|busy bar was painted\|not reported' "$work/printed"; then
        problem="$problem; it told of frames"
    fi
    problem="${problem#; }"
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem. It printed:" >&2
        cat "$work/printed" >&2
        failures=$((failures + 1))
    fi
}

row "counts that pass" "15 15 15 15 15" "14 14 14 14 14" 15 14 0 ""
row "one frame apart passes" "15 15 15 15 15" "14 14 14 14 14" 14 15 0 ""
row "two frames too many" "15 15 15 15 15" "14 14 14 14 14" 15 16 1 \
    "https: at normal speed the busy bar was painted 14 times, in the counted run 16: the update adds 2 frames that no user sees"
row "two frames too few" "15 15 15 15 15" "14 14 14 14 14" 15 12 1 \
    "https: at normal speed the busy bar was painted 14 times, in the counted run 12: the update leaves out 2 frames that a user sees"
row "the counted figure missing" "15 15 15 15 15" "14 14 14 14 14" 15 - 1 \
    "https: the paints of the busy bar were not reported"
row "the plain runs' figures missing" "15 15 15 15 15" "- - - - -" 15 14 1 \
    "https: the paints of the busy bar were not reported"
# Neither the first run's figure, nor the last's, nor their mean (18.2), but the median.
row "the median over the plain runs, met" "15 15 15 15 15" "20 14 13 14 30" 15 14 0 ""
row "the median over the plain runs, missed" "15 15 15 15 15" "20 14 13 14 30" 15 17 1 \
    "https: at normal speed the busy bar was painted 14 times, in the counted run 17: the update adds 3 frames that no user sees"
# The plain runs' figures in any order: the first two falling, with a smaller one after them
# (sorted 10 14 16 20 20), so that a sort that never sets the first two in order takes 14.
row "the median of figures given out of order" "15 15 15 15 15" "16 14 10 20 20" 15 16 0 ""
# An even count of figures (a run that reported none) has two middles, 14 and 16: its median is
# their mean, 15, which the counted run meets from either side.
row "the median of an even count, met from above" "15 15 15 15 15" "14 14 16 16 -" 15 16 0 ""
row "the median of an even count, met from below" "15 15 15 15 15" "16 16 14 14 -" 15 14 0 ""
row "the first update's frames too many" "15 15 15 15 15" "14 14 14 14 14" 18 14 1 \
    "https.first: at normal speed the busy bar was painted 15 times, in the counted run 18: the update adds 3 frames that no user sees"
row "the first update's figure missing" "15 15 15 15 15" "14 14 14 14 14" - 14 1 \
    "https.first: the paints of the busy bar were not reported"

# reading NAME COUNT STATUS TEXT: a reading's row, whose budget is a count of instructions
# (0.6M), counted COUNT ("-": not counted) against a floor of 100000; the status the check must
# end with and the line it must print.
reading() {
    name="$1"
    out="$work/out"
    rm -rf "$out"
    mkdir "$out"
    printf 'https 1 50000000\n' >"$out/program.counts"
    [ "$2" = - ] || printf 'read.normal 1 %s\n' "$2" >>"$out/program.counts"
    printf 'https 1 4000000\n' >"$out/fetch.counts"
    printf 'read.normal 1 100000\n' >"$out/qfile.counts"
    printf 'wall read.normal 1.25\n' >"$out/program.plain"
    printf 'wall read.normal 0.50\n' >"$out/qfile.plain"
    printf 'bar https.first 15\nbar https 14\n' >>"$out/program.plain"
    printf 'bar https.first 15\nbar https 14\n' >"$out/program.https.out"
    printf '# action program dump floor target budget what\n' >"$work/budgets.txt"
    printf 'https https fetch:https - 14.68 the second update\n' >>"$work/budgets.txt"
    printf 'read.normal read.normal qfile:read.normal - 0.6M reading the normal file\n' \
        >>"$work/budgets.txt"
    awk -v out="$out" -f "$check" "$work/budgets.txt" >"$work/printed" 2>&1
    status=$?
    problem=""
    [ "$status" = "$3" ] || problem="it ended with status $status, not $3"
    grep -qxF "$4" "$work/printed" || problem="$problem; no line \"$4\""
    problem="${problem#; }"
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem. It printed:" >&2
        cat "$work/printed" >&2
        failures=$((failures + 1))
    fi
}

reading "a reading within its budget" 512345 0 \
    "reading the normal file: 512345 instructions (budget 0.6M; floor 100000, 5.12 times; 1.25 ms, floor 0.50 ms)"
reading "a reading at its budget" 600000 0 \
    "reading the normal file: 600000 instructions (budget 0.6M; floor 100000, 6.00 times; 1.25 ms, floor 0.50 ms)"
reading "a reading over its budget" 600001 1 \
    "reading the normal file: 600001 instructions (budget 0.6M; floor 100000, 6.00 times; 1.25 ms, floor 0.50 ms)  OVER BUDGET"
# Above the 2^31 that a 32-bit integer holds: a reading's count once reached 4.4 G.
reading "a count of billions" 4400000000 1 \
    "reading the normal file: 4400000000 instructions (budget 0.6M; floor 100000, 44000.00 times; 1.25 ms, floor 0.50 ms)  OVER BUDGET"
reading "a reading not counted" - 1 "reading the normal file: no figure"

[ "$failures" -eq 0 ] && echo "PASS: the benchmark's checks of frames and of readings"
exit "$((failures != 0))"
