#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts with callgrind the instructions of every thread for each benchmark action of the
# program and of the toolkit's floor, prints each figure and its ratio (the GUI thread's
# beside), and fails when a ratio passes its budget (bench/budgets.txt). Both are started
# through their own main(), with the benchmark's hook preloaded (bench/hook.cpp); the start-up
# counts from exec on. The run of keys is counted again on a screen scaled by 2, and the https
# update in a run of its own against a floor of libcurl alone; that row also fails when the
# busy bar's frames it counted and those of runs at normal speed differ by more than one.
# Usage: bench.sh [BUILD_DIR]   (default: build-bench)
# With BENCH_PROFILES=FOLDER the callgrind dumps are kept there, one per action and thread,
# for callgrind_annotate or kcachegrind.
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
        cmake --build "$build" -j3 --target vantor-bench
} >"$out/build.log" 2>&1 || {
    cat "$out/build.log" >&2
    exit 1
}
hook="$(cd "$build/bench" && pwd)/libvantor-bench-hook.so"

run_folder="$out"
. "$root/bench/environment.sh"

for run in program floor; do
    if [ "$run" = program ]; then binary="$build/src/vantor2008"; else binary="$build/bench/vantor-floor"; fi
    # Wall time and memory from a plain run, which also leaves the program's results file in
    # place: the counted run reads it, as a user's every start but the first does.
    VANTOR_BENCH_RUN=$run LD_PRELOAD="$hook" "$binary" >"$out/$run.plain" 2>"$out/$run.plain.log" || {
        cat "$out/$run.plain.log" >&2
        exit 1
    }
    # The hook zeroes and dumps through callgrind's monitor commands, which reach every
    # thread (its client requests reach only the calling one): one dump per action and thread.
    # The second pass runs the keys alone on a screen scaled by 2, its actions named x2.*.
    for pass in "" x2; do
        folder="$out/$run${pass:+.$pass}"
        mkdir "$folder"
        if [ -n "$pass" ]; then
            set -- env QT_SCALE_FACTOR=2 VANTOR_BENCH_KEYS_ONLY=1 VANTOR_BENCH_PREFIX="$pass."
        else
            set -- env
        fi
        "$@" VANTOR_BENCH_RUN=$run LD_PRELOAD="$hook" valgrind --tool=callgrind \
            --separate-threads=yes --vgdb=yes --callgrind-out-file="$folder/dump" "$binary" \
            >/dev/null 2>"$folder.log" || {
            cat "$folder.log" >&2
            exit 1
        }
    done
    # One line per action and thread: the action, the thread, its instructions.
    for dump in "$out/$run"/dump* "$out/$run.x2"/dump*; do
        awk '/^desc: Trigger: / { name = $NF }
             /^thread: / { thread = $2 }
             /^(summary|totals): / { if (name != "" && !done) { print name, thread, $2; done = 1 } }' \
            "$dump"
    done >"$out/$run.counts"
    if [ -n "$BENCH_PROFILES" ]; then
        mkdir -p "$BENCH_PROFILES"
        for dump in "$out/$run"/dump* "$out/$run.x2"/dump*; do
            name=$(awk '/^desc: Trigger: / { print $NF; exit }' "$dump")
            [ -n "$name" ] && cp "$dump" "$BENCH_PROFILES/$run.$name.${dump##*-}.callgrind"
        done
    fi
done

# The https update, counted in a run of its own in private mount and network namespaces (as
# root, or as root of a user namespace of its own), where the program's own address for the
# online results reaches a server on the loopback whose certificate the system's certificates
# trust (bench/https_server.sh); its floor is a program of libcurl alone fetching the same file.
if [ "$(id -u)" -eq 0 ]; then user_namespace=""; else user_namespace="--map-root-user"; fi
unshare $user_namespace --mount --net true || {
    echo "bench.sh: the https update needs private mount and network namespaces: run as root," \
        "or where user namespaces are allowed" >&2
    exit 1
}
export hook build out
unshare $user_namespace --mount --propagation private --net \
    sh "$root/bench/https_server.sh" "$out/https" "$root/tests/support/data/db_vantor2008_en.txt" \
    sh -c '
        set -e
        url=https://www.vantor2008.org/vantor2008/onlineupdate/db_vantor2008_en.txt
        # count FOLDER PRELOAD COMMAND...: one callgrind dump per action and thread, what
        # the command prints in FOLDER.out.
        count() {
            folder="$1"
            preload="$2"
            shift 2
            mkdir "$folder"
            env LD_PRELOAD="$preload" valgrind --tool=callgrind --separate-threads=yes --vgdb=yes \
                --callgrind-out-file="$folder/dump" "$@" >"$folder.out" 2>"$folder.log" || {
                cat "$folder.log" >&2
                exit 1
            }
        }
        export VANTOR_BENCH_RUN=program VANTOR_BENCH_HTTPS_ONLY=1
        # The plain runs keep the toolkit clock of wall time: the frames of the busy bar that a
        # user sees, which the counted run must paint too, give or take one (bench/README.md);
        # five of them, as a loaded machine may skip or add a frame in one. The first traces
        # every widget each update painted, for a reader looking for waste.
        for trace in VANTOR_BENCH_TRACE=1 "" "" "" ""; do
            env $trace VANTOR_BENCH_WALL_CLOCK=1 LD_PRELOAD="$hook" "$build/src/vantor2008" \
                >>"$out/program.plain" 2>"$out/https${trace:+.trace}.log" || {
                cat "$out/https${trace:+.trace}.log" >&2
                exit 1
            }
        done
        count "$out/program.https" "$hook" "$build/src/vantor2008"
        "$build/bench/vantor-https-floor" "$url" >"$out/fetch.plain"
        count "$out/fetch" "" "$build/bench/vantor-https-floor" "$url"
    '
for run in program fetch; do
    dumps="$out/fetch/dump*"
    [ "$run" = program ] && dumps="$out/program.https/dump*"
    for dump in $dumps; do
        awk '/^desc: Trigger: / { name = $NF }
             /^thread: / { thread = $2 }
             /^(summary|totals): / { if (name != "" && !done) { print name, thread, $2; done = 1 } }' \
            "$dump"
    done >>"$out/$run.counts"
    if [ -n "$BENCH_PROFILES" ]; then
        for dump in $dumps; do
            name=$(awk '/^desc: Trigger: / { print $NF; exit }' "$dump")
            [ -n "$name" ] && cp "$dump" "$BENCH_PROFILES/$run.$name.${dump##*-}.callgrind"
        done
    fi
done

awk -v out="$out" '
    function median(run, what, keys,   n, i, j, t, v) {
        n = 0
        for (i = 1; (run ":" keys i) in what; ++i) v[++n] = what[run ":" keys i]
        for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function load(run,   file, line, f, i) {
        file = out "/" run ".counts"
        while ((getline line < file) > 0) {
            split(line, f, " ")
            ir[run ":" f[1]] += f[3]
            if (f[2] == 1) gui[run ":" f[1]] = f[3]
        }
        ir[run ":key.median"] = median(run, ir, "key.")
        gui[run ":key.median"] = median(run, gui, "key.")
        ir[run ":x2.key.median"] = median(run, ir, "x2.key.")
        gui[run ":x2.key.median"] = median(run, gui, "x2.key.")
        file = out "/" run ".plain"
        while ((getline line < file) > 0) {
            split(line, f, " ")
            if (f[1] == "wall") wall[run ":" f[2]] = f[3]
            if (f[1] == "rss") rss[run] = f[3]
            # The paints of the busy bar in each update at normal speed, of each plain run.
            if (f[1] == "bar") {
                if (!(f[2] in runs)) bars[++nbars] = f[2]
                paints["bar:" f[2] "." (++runs[f[2]])] = f[3]
                seen[f[2]] = seen[f[2]] (seen[f[2]] == "" ? "" : " ") f[3]
            }
        }
        ir[run ":memory"] = rss[run]
        gui[run ":memory"] = rss[run]
        for (i = 1; i <= nbars; ++i) shown[bars[i]] = median("bar", paints, bars[i] ".")
    }
    BEGIN {
        load("program"); load("floor"); load("fetch")
        # The paints of the busy bar in the counted updates.
        while ((getline line < (out "/program.https.out")) > 0) {
            split(line, word, " ")
            if (word[1] == "bar") counted[word[2]] = word[3]
        }
        printf "%-14s %12s %12s %6s %6s %6s %6s  %8s %8s\n", "action", "program", "floor",
               "ratio", "GUI", "target", "budget", "prog ms", "floor ms"
    }
    /^#/ || NF < 5 { next }
    {
        p = ir["program:" $2]; f = ir[$3]
        if (p == "" || f == "" || f == 0) { printf "%-14s no figure\n", $1; failed = 1; next }
        ratio = p / f
        guiratio = gui[$3] ? gui["program:" $2] / gui[$3] : 0
        mark = ""
        # A row without a target ("-") is shown for information beside its action.
        if ($4 != "-" && ratio > $4 + 0) mark = "  over target"
        if (ratio > $5 + 0) { mark = "  OVER BUDGET"; failed = 1 }
        # A row with the busy bar holds the frames that the screen of a user shows, give or take
        # one: the hook steps them on a clock of its own, at a count of its own.
        if ($2 in shown || $2 in counted) {
            missing = shown[$2] == "" || counted[$2] == ""
            apart = shown[$2] - counted[$2]
            if (missing || apart > 1 || apart < -1) {
                mark = mark "  FRAMES"
                failed = 1
                if (missing)
                    why = why sprintf("%s: the paints of the busy bar were not reported\n", $1)
                else
                    why = why sprintf("%s: at normal speed the busy bar was painted %s times, " \
                                      "in the counted run %d: the row %s %d frames %s\n", $1,
                                      shown[$2], counted[$2], apart > 0 ? "leaves out" : "adds",
                                      apart > 0 ? apart : -apart,
                                      apart > 0 ? "that a user sees" : "that no user sees")
            }
        }
        printf "%-14s %12d %12d %6.3f %6.3f %6s %6.2f  %8.2f %8.2f%s\n", $1, p, f, ratio,
               guiratio, $4, $5, wall["program:" $2], wall[$3], mark
    }
    END {
        printf "instructions of every thread (GUI: of the GUI thread alone); memory in KiB of\n"
        printf "resident pages at the first complete paint; wall times are information only\n"
        printf "busy bar paints from the click on OK to the window closed:\n"
        for (i = 1; i <= nbars; ++i)
            printf "  %-12s counted %d; at normal speed, without callgrind: %s (the median of %s)\n",
                   bars[i], counted[bars[i]], shown[bars[i]], seen[bars[i]]
        if (why != "")
            printf "%s(the frames of the busy bar: bench/README.md)\n", why
        exit failed
    }' "$root/bench/budgets.txt"
