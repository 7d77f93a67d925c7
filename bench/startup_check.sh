#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A check of the benchmark's start-up row by other means: the program's and the floor's own
# executables, without the benchmark's hook, under callgrind with a dump after every flush of a
# window to the screen. The instructions from exec to the first flush of the main window are
# summed (the window's first paint is whole and flushed at once; later flushes, such as the
# caret's, are left out): the program's second flush (its splash's comes first), the floor's
# first. The process is stopped after a while. Usage: startup_check.sh [BUILD_DIR] (built by
# scripts/bench.sh).
set -e
build="${1:-build-bench}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
run_folder="$out"
. "$(dirname "$0")/environment.sh"

count() { # binary, name, seconds to let it run, flushes: instructions from exec to that flush
    mkdir "$out/$2"
    # A plain run first leaves the results file and the font cache in place.
    timeout -s TERM 5 "$1" >/dev/null 2>&1 || true
    timeout -s TERM "$3" valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$out/$2/dump" "$1" >/dev/null 2>&1 || true
    for dump in "$out/$2"/dump.*; do
        awk '/^part: / { part = $2 } /^desc: Trigger: / { flush = /flush/ }
             /^(summary|totals): / { if (!done) { print part, flush, $2; done = 1 } }' "$dump"
    done | sort -n | awk -v flushes="$4" '{ sum += $3; if ($2 && ++seen == flushes) print sum }'
}
program=$(count "$build/src/vantor2008" program 40 2)
floor=$(count "$build/bench/vantor-floor" floor 20 1)
awk -v p="$program" -v f="$floor" 'BEGIN { printf "start-up from exec: program %d, floor %d, ratio %.3f\n", p, f, p / f }'
