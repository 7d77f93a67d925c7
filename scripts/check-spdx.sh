#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every source file of the repository opens with its copyright and licence as SPDX tags, within
# its first five lines (after a #! line or an XML declaration): the C++ sources, the shell and
# CMake scripts, and the desktop files. Names each file that lacks them and fails when one does.
cd "$(dirname "$0")/.." || exit 1
list="$(mktemp)" || exit 1
trap 'rm -f "$list"' EXIT
git ls-files -- '*.cpp' '*.h' '*.sh' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run' \
    'resources/desktop/*' >"$list" || exit 1
[ -s "$list" ] || { echo "check-spdx: no source file found" >&2; exit 1; }
missing=0
while IFS= read -r file; do
    top="$(head -n 5 -- "$file")"
    for tag in "SPDX-FileCopyrightText: " "SPDX-License-Identifier: GPL-3.0-or-later"; do
        case "$top" in
        *"$tag"*) ;;
        *)
            echo "$file: no \"$tag\" in its first five lines" >&2
            missing=1
            ;;
        esac
    done
done <"$list"
exit "$missing"
