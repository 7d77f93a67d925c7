#!/bin/sh
# Counts the GUI thread's instructions of each benchmark action of the program and of the toolkit's floor
# with callgrind, prints each figure and its ratio, and fails when a ratio passes its budget
# (bench/budgets.txt). Wall time and resident memory are shown as information only.
# Usage: bench.sh [BUILD_DIR]   (default: build-bench)
# With BENCH_PROFILES=FOLDER the callgrind dumps are kept there, one per action, for
# callgrind_annotate or kcachegrind.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-bench}"

# valgrind is needed here only, not to build, run or test the program.
if ! dpkg-query -W -f='${Status}' valgrind 2>/dev/null | grep -q "ok installed"; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y valgrind
    else
        sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y valgrind
    fi
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The build's own output only when it fails.
{
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_BENCHMARK=ON &&
        cmake --build "$build" -j4 --target vantor-bench
} >"$out/build.log" 2>&1 || {
    cat "$out/build.log" >&2
    exit 1
}
driver="$build/bench/vantor-bench"

export QT_QPA_PLATFORM=offscreen
# The same hashing in every run, so the counts repeat.
export QT_HASH_SEED=0
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

for run in program floor; do
    # Wall time and memory from a plain run; instructions from a run under callgrind.
    "$driver" "$run" >"$out/$run.plain" 2>/dev/null
    mkdir "$out/$run"
    # The GUI thread only: Qt hands large fills and picture conversions to worker threads of
    # its own, which idle and wake on their own clock, so their counts would not repeat.
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/$run/dump" \
        "$driver" "$run" >/dev/null 2>"$out/$run.log" || {
        cat "$out/$run.log" >&2
        exit 1
    }
    # One line per action: its name and its instructions.
    for dump in "$out/$run"/dump*; do
        awk '/^desc: Trigger: Client Request: / { name = $5 }
             /^(summary|totals): / { if (name != "" && !done) { print name, $2; done = 1 } }' \
            "$dump"
    done >"$out/$run.counts"
    if [ -n "$BENCH_PROFILES" ]; then
        mkdir -p "$BENCH_PROFILES"
        for dump in "$out/$run"/dump*; do
            name=$(awk '/^desc: Trigger: Client Request: / { print $5; exit }' "$dump")
            [ -n "$name" ] && cp "$dump" "$BENCH_PROFILES/$run.$name.callgrind"
        done
    fi
done

awk -v out="$out" '
    function load(run, file,   line, f) {
        file = out "/" run ".counts"
        while ((getline line < file) > 0) { split(line, f, " "); ir[run ":" f[1]] = f[2] }
        file = out "/" run ".plain"
        while ((getline line < file) > 0) {
            split(line, f, " ")
            if (f[1] == "wall") wall[run ":" f[2]] = f[3]
            if (f[1] == "rss") rss[run] = f[3]
        }
    }
    BEGIN {
        load("program"); load("floor")
        printf "%-11s %13s %13s %6s %6s %6s  %8s %8s\n", "action", "program Ir", "floor Ir",
               "ratio", "target", "budget", "prog ms", "floor ms"
    }
    /^#/ || NF < 5 { next }
    {
        p = ir["program:" $2]; f = ir[$3]
        if (p == "" || f == "") { printf "%-11s no figure\n", $1; failed = 1; next }
        ratio = p / f
        mark = ""
        if (ratio > $4 + 0) mark = "  over target"
        if (ratio > $5 + 0) { mark = "  OVER BUDGET"; failed = 1 }
        printf "%-11s %13d %13d %6.2f %6.2f %6.2f  %8.2f %8.2f%s\n", $1, p, f, ratio, $4, $5,
               wall["program:" $2], wall[$3], mark
    }
    END {
        if (rss["floor"] > 0)
            printf "memory at first paint: program %d KiB, floor %d KiB, ratio %.2f (information)\n",
                   rss["program"], rss["floor"], rss["program"] / rss["floor"]
        printf "wall times are information only\n"
        exit failed
    }' "$root/bench/budgets.txt"
