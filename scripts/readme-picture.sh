#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/main-window.png, the README's picture of the main window: the groups page after
# the program's own online update has brought in the results of June 2008, as the update
# window's test draws it offscreen (TestUpdateWindow::shownOnEveryPage, which checks the scores
# it shows). The picture is kept only when that test passes.
# Usage: readme-picture.sh [BUILD_DIR]   (default: build; an English build)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The build's own output only when it fails.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$out/build.log" 2>&1 || {
    cat "$out/build.log" >&2
    exit 1
}
if ! grep -qx 'VANTOR_LANGUAGE:STRING=EN' "$build/CMakeCache.txt"; then
    echo "readme-picture.sh: $build is not an English build; the README's picture is English" >&2
    exit 1
fi
cmake --build "$build" -j "$(nproc)" --target test_online >"$out/build.log" 2>&1 || {
    cat "$out/build.log" >&2
    exit 1
}
# A home and data of its own: nothing of the user's is read or written.
mkdir -m 700 "$out/runtime"
HOME="$out/home" XDG_DATA_HOME="$out/data" XDG_CONFIG_HOME="$out/config" \
    XDG_CACHE_HOME="$out/cache" XDG_RUNTIME_DIR="$out/runtime" QT_QPA_PLATFORM=offscreen \
    VANTOR_ARTEFACTS="$out/pictures" \
    "$build/tests/test_online" -only TestUpdateWindow shownOnEveryPage >"$out/log" 2>&1 || {
    cat "$out/log" >&2
    exit 1
}
mkdir -p "$root/docs"
cp "$out/pictures/online-update-groups.png" "$root/docs/main-window.png"
echo "docs/main-window.png"
