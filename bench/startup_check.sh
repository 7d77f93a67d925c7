#!/bin/sh
# A check of the benchmark's start-up row by other means: the program's and the floor's own
# executables, without the benchmark's hook, under callgrind with a dump after every flush of a
# window to the screen; the instructions from exec to the last flush (the window's first
# complete paint: nothing paints after it) are summed, and their ratio printed. The process is
# stopped once idle. Usage: startup_check.sh [BUILD_DIR] (built by scripts/bench.sh).
set -e
build="${1:-build-bench}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
run_folder="$out"
. "$(dirname "$0")/environment.sh"

count() { # binary, seconds to let it run: prints instructions from exec to the last flush
    mkdir "$out/$2"
    # A plain run first leaves the results file and the font cache in place.
    timeout -s TERM 5 "$1" >/dev/null 2>&1 || true
    timeout -s TERM "$3" valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$out/$2/dump" "$1" >/dev/null 2>&1 || true
    for dump in "$out/$2"/dump.*; do
        awk '/^part: / { part = $2 } /^desc: Trigger: / { flush = /flush/ }
             /^(summary|totals): / { if (!done) { print part, flush, $2; done = 1 } }' "$dump"
    done | sort -n | awk '{ sum += $3; if ($2) upto = sum } END { print upto }'
}
program=$(count "$build/src/vantor2008" program 40)
floor=$(count "$build/bench/vantor-floor" floor 20)
awk -v p="$program" -v f="$floor" 'BEGIN { printf "start-up from exec: program %d, floor %d, ratio %.3f\n", p, f, p / f }'
