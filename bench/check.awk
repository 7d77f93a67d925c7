# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's table and its checks, run by scripts/bench.sh on the budgets (bench/budgets.txt)
# with out set to its folder of figures: RUN.counts (action, thread, instructions, a line each),
# RUN.plain (the plain runs' wall times, memory and busy bar paints) and program.https.out (the
# counted updates' busy bar paints). Exits 1 when a ratio or a count of instructions passes its
# budget or an update's frames are wrong (FRAMES), else 0.
function median(run, what, keys,   n, i, j, t, v) {
    n = 0
    for (i = 1; (run ":" keys i) in what; ++i) v[++n] = what[run ":" keys i]
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
# The busy bar's paints in the counted update named, against the median of the plain runs': they
# hold the frames that the screen of a user shows, give or take one, as the hook steps them on a
# clock of its own, at a count of its own.
function checkFrames(name,   missing, apart) {
    missing = !(name in shown) || !(name in counted) || shown[name] == "" || counted[name] == ""
    if (!missing) {
        apart = shown[name] - counted[name]
        if (apart <= 1 && apart >= -1) return
    }
    framesWrong[name] = 1
    failed = 1
    if (missing)
        why = why sprintf("%s: the paints of the busy bar were not reported\n", name)
    else
        why = why sprintf("%s: at normal speed the busy bar was painted %s times, " \
                          "in the counted run %d: the update %s %d frames %s\n", name,
                          shown[name], counted[name], apart > 0 ? "leaves out" : "adds",
                          apart > 0 ? apart : -apart,
                          apart > 0 ? "that a user sees" : "that no user sees")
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
    load("program"); load("floor"); load("fetch"); load("qfile")
    # The paints of the busy bar in the counted updates.
    while ((getline line < (out "/program.https.out")) > 0) {
        split(line, word, " ")
        if (word[1] == "bar") {
            if (!(word[2] in shown) && !(word[2] in counted)) bars[++nbars] = word[2]
            counted[word[2]] = word[3]
        }
    }
    # Every update's frames, the first's as the second's, whether a row shows it or not.
    for (i = 1; i <= nbars; ++i) checkFrames(bars[i])
    printf "%-14s %12s %12s %6s %6s %6s %6s  %8s %8s\n", "action", "program", "floor",
           "ratio", "GUI", "target", "budget", "prog ms", "floor ms"
}
/^#/ || NF < 5 { next }
# A row whose budget is a count of instructions (M: millions) is held to that count, and printed
# as its words say it; its floor and the wall times of plain runs are shown for information.
$5 ~ /M$/ {
    p = ir["program:" $2]; f = ir[$3]
    what = $6
    for (i = 7; i <= NF; ++i) what = what " " $i
    if (!readings++) printf "\n"
    if (p == "" || f == "" || f == 0) { printf "%s: no figure\n", what; failed = 1; next }
    budget = substr($5, 1, length($5) - 1) * 1000000
    mark = ""
    if (p > budget) { mark = "  OVER BUDGET"; failed = 1 }
    printf "%s: %.0f instructions (budget %s; floor %.0f, %.2f times; %.2f ms, floor %.2f ms)%s\n",
           what, p, $5, f, p / f, wall["program:" $2], wall[$3], mark
    next
}
{
    p = ir["program:" $2]; f = ir[$3]
    if (p == "" || f == "" || f == 0) { printf "%-14s no figure\n", $1; failed = 1; next }
    ratio = p / f
    guiratio = gui[$3] ? gui["program:" $2] / gui[$3] : 0
    mark = ""
    # A row without a target ("-") is shown for information beside its action.
    if ($4 != "-" && ratio > $4 + 0) mark = "  over target"
    if (ratio > $5 + 0) { mark = "  OVER BUDGET"; failed = 1 }
    # A row with the busy bar holds the frames that the screen of a user shows.
    if ($2 in framesWrong) mark = mark "  FRAMES"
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
}
