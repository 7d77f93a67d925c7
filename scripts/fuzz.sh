#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every fuzz target (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz (or FUZZ_BUILD_DIR) and runs each for SECONDS (default 60), side by side, from the
# seeds in fuzz/corpus/<target>/ with the tokens in fuzz/dictionaries/<target>.dict. The seeds
# are only read; what a run learns is kept in BUILD/fuzz-corpus/<target>/. A finding (a broken
# promise, a sanitizer report, a crash, a hang or a leak) is saved in BUILD/findings/<target>/,
# its log is printed, and the run fails. Replay one with
#   BUILD/fuzz/fuzz_<target> BUILD/findings/<target>/crash-...
set -e
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTOR_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# Files the targets write, in memory where there is some; gone after the run, findings or not.
VANTOR_FUZZ_SCRATCH="$(mktemp -d /dev/shm/vantor-fuzz.XXXXXX 2>/dev/null || mktemp -d)"
export VANTOR_FUZZ_SCRATCH
trap 'rm -rf "$VANTOR_FUZZ_SCRATCH"' EXIT

pids=""
for seeds in "$root"/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    mkdir -p "$build/fuzz-corpus/$target" "$build/findings/$target"
    dictionary="$root/fuzz/dictionaries/$target.dict"
    [ -f "$dictionary" ] && dictionary="-dict=$dictionary" || dictionary=""
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target/" $dictionary \
        "$build/fuzz-corpus/$target" "$seeds" >"$build/findings/$target.log" 2>&1 &
    pids="$pids $!:$target"
done

failed=""
for entry in $pids; do
    if ! wait "${entry%%:*}"; then
        failed="$failed ${entry#*:}"
    fi
done
for entry in $pids; do
    target="${entry#*:}"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$target.log")"
    echo "fuzz_$target: ${runs:-?} inputs"
done
if [ -n "$failed" ]; then
    for target in $failed; do
        echo "=== finding in fuzz_$target ==="
        # From the first report on: what broke, where, and the input that did it.
        sed -n '/promise broken\|runtime error\|ERROR: \|ALARM: /,$p' "$build/findings/$target.log" |
            head -n 80
    done
    echo "Fuzzing found faults in:$failed" >&2
    exit 1
fi
