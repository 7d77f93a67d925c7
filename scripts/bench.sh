#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts with callgrind the instructions of every thread for each benchmark action of the
# program and of the toolkit's floor, prints each figure and its ratio (the GUI thread's
# beside), and fails when a ratio passes its budget (bench/budgets.txt). Both are started
# through their own main(), with the benchmark's hook preloaded (bench/hook.cpp); the start-up
# counts from exec on. The run of keys is counted again on a screen scaled by 2, and the https
# update in a run of its own against a floor of libcurl alone; the run also fails when the busy
# bar's frames counted in either update and those of runs at normal speed differ by more than
# one (bench/check.awk). The reading of the results file at a start is counted in runs of its
# own, of the June 2008 file and of files of 1 MiB, each held to a budget in instructions, with
# a floor of Qt alone reading and splitting the same bytes beside it.
# Usage: bench.sh [BUILD_DIR]   (default: build-bench)
# With BENCH_PROFILES=FOLDER the callgrind dumps are kept there, one per action and thread,
# for callgrind_annotate or kcachegrind.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-bench}"

# dump_counts DUMP...: one line per action and thread: the action, the thread, its instructions.
dump_counts() {
    for dump in "$@"; do
        awk '/^desc: Trigger: / { name = $NF }
             /^thread: / { thread = $2 }
             /^(summary|totals): / { if (name != "" && !done) { print name, thread, $2; done = 1 } }' \
            "$dump"
    done
}

# keep_profiles RUN DUMP...: with BENCH_PROFILES set, each dump kept there under its run's and
# action's names.
keep_profiles() {
    run_name="$1"
    shift
    [ -n "$BENCH_PROFILES" ] || return 0
    mkdir -p "$BENCH_PROFILES"
    for dump in "$@"; do
        action=$(awk '/^desc: Trigger: / { print $NF; exit }' "$dump")
        [ -z "$action" ] || cp "$dump" "$BENCH_PROFILES/$run_name.$action.${dump##*-}.callgrind"
    done
}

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
    dump_counts "$out/$run"/dump* "$out/$run.x2"/dump* >"$out/$run.counts"
    keep_profiles "$run" "$out/$run"/dump* "$out/$run.x2"/dump*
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
    dump_counts $dumps >>"$out/$run.counts"
    keep_profiles "$run" $dumps
done

# The reading of the results file at a start, App::LeggiDatabase whole (the bytes read from disk,
# decoded and split into lines, read into the layout, the damage told), each file in a run of its
# own, against Qt alone reading the same bytes with a QFile and splitting them into lines
# (bench/reading_floor.cpp). The files: the June 2008 file, and files just under the 1 MiB that
# the program reads of that file followed by short lines, score lines or blank lines, or of that
# file over and over. Each reading is the first of its process, as at a start, with the symbols
# bound by the loader beforehand (LD_BIND_NOW), as a start has them bound by then; its data
# folder is its own, apart from the program's runs above.
reading="$out/reading"
mkdir "$reading"
normal="$root/tests/support/data/db_vantor2008_en.txt"
limit=1048576
cp "$normal" "$reading/normal"
# shaped NAME LINE: the June 2008 file, then LINE as many times as keep the file under 1 MiB.
shaped() {
    cp "$normal" "$reading/$1"
    awk -v line="$2" -v count=$(((limit - 1 - $(wc -c <"$normal")) / (${#2} + 1))) \
        'BEGIN { for (i = 0; i < count; ++i) print line }' >>"$reading/$1"
}
shaped short a
shaped scores 1
shaped blank ""
: >"$reading/repeated"
copies=$(((limit - 1) / $(wc -c <"$normal")))
while [ "$copies" -gt 0 ]; do
    cat "$normal" >>"$reading/repeated"
    copies=$((copies - 1))
done
for name in normal short scores blank repeated; do
    for run in program qfile; do
        if [ "$run" = program ]; then binary="$build/bench/vantor-reading"; else binary="$build/bench/vantor-reading-floor"; fi
        # Its wall time from a plain run.
        env XDG_DATA_HOME="$reading/data" LD_BIND_NOW=1 "$binary" "read.$name" "$reading/$name" \
            >>"$out/$run.plain" 2>"$reading/$run.$name.plain.log" || {
            cat "$reading/$run.$name.plain.log" >&2
            exit 1
        }
        folder="$reading/$run.$name"
        mkdir "$folder"
        env XDG_DATA_HOME="$reading/data" LD_BIND_NOW=1 valgrind --tool=callgrind \
            --separate-threads=yes --vgdb=yes --callgrind-out-file="$folder/dump" "$binary" \
            "read.$name" "$reading/$name" >/dev/null 2>"$folder.log" || {
            cat "$folder.log" >&2
            exit 1
        }
        dump_counts "$folder"/dump* >>"$out/$run.counts"
        keep_profiles "$run" "$folder"/dump*
    done
done

# The table, each ratio against its budget and each update's busy bar frames against a user's
# screen (bench/check.awk): its status, 1 for any row OVER BUDGET or FRAMES, is the script's.
awk -v out="$out" -f "$root/bench/check.awk" "$root/bench/budgets.txt"
