#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test headless, inside a private D-Bus session with an unlocked keyring, so that
# the credential-store test talks to a real Secret Service. Usage: run-tests.sh BUILD_DIR
set -e
build="${1:-build}"
export QT_QPA_PLATFORM=offscreen
# A keyring of our own, never the user's.
export XDG_DATA_HOME="$(mktemp -d)"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'vantor-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
sleep 1
# A build that made no test program fails, as a failing test does.
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
