#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test program of the Italian program with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into BUILD_DIR (default: build-sanitize) and runs the whole suite as
# run-tests.sh does: any report ends the test program that made it, and so fails the run. The
# test command builds the English program, so CI runs each language's suite once this way. Run
# it inside dbus-run-session, as the tests themselves need a session bus.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-sanitize}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVANTOR_SANITIZE=ON -DVANTOR_LANGUAGE=IT
cmake --build "$build" -j "$(nproc)"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
sh "$root/scripts/run-tests.sh" "$build"
