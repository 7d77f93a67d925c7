#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# reuse lint, as CI runs it, on a copy of the sources (the build folders left out, as git leaves
# them): it passes on the sources as they stand, and fails, naming the file, on a copy with
# one file added that does not state its copyright and licence as REUSE asks.
# Usage: test_reuse_lint.sh SOURCE_DIR
source_dir="$1"
command -v reuse >/dev/null || {
    echo "FAIL: reuse is missing: run scripts/install-deps.sh" >&2
    exit 1
}
work="$(mktemp -d)" || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
tag="SPDX-FileCopyrightText: 2026 The Vantor 2008 developers"
licence="SPDX-License-Identifier"

# row NAME FILE TEXT EXPECTED: the sources with FILE added holding TEXT (none: nothing added),
# and what reuse lint must do, pass or fail naming FILE.
row() {
    copy="$work/copy"
    rm -rf "$copy"
    mkdir "$copy"
    tar -C "$source_dir" --exclude-vcs --exclude=./build --exclude='./build-*' \
        --exclude='*.user' -cf - . | tar -C "$copy" -xf - || exit 1
    [ -z "$2" ] || printf '%s\n' "$3" >"$copy/$2"
    (cd "$copy" && reuse lint) >"$work/out" 2>&1
    status=$?
    if [ "$4" = pass ] && [ "$status" -ne 0 ]; then
        echo "FAIL: $1: reuse lint failed:" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    elif [ "$4" = fails ] && { [ "$status" -eq 0 ] || ! grep '^\* ' "$work/out" | grep -qF "$2"; }; then
        echo "FAIL: $1: reuse lint did not fail naming $2 (status $status):" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    fi
}

row "the sources as they stand" "" "" pass
row "a source without tags" src/app/untagged.cpp "int untagged;" fails
row "a picture dep5 does not cover" resources/untagged.png "not a picture" fails
row "a licence without its copyright" scripts/no_copyright.sh "# $licence: GPL-3.0-or-later" fails
row "a copyright without its licence" scripts/no_licence.sh "# $tag" fails
row "another licence, its text missing" scripts/other_licence.sh "# $tag
# $licence: MIT" fails

[ "$failures" -eq 0 ] && echo "PASS: reuse lint"
exit "$((failures != 0))"
