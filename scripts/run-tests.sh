#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test headless, inside a private D-Bus session with an unlocked keyring, so that
# the credential-store test talks to a real Secret Service. Usage: run-tests.sh BUILD_DIR
#
# The keyring and every other test's files live in a folder of this run's own, removed at the
# end: a keyring daemon makes its control socket in the runtime folder it is given, and in the
# caller's (a desktop's /run/user/ID) it would take the place of the desktop keyring's, and go
# with it when the run's bus ends. The run fails when the caller's keyring/ changed meanwhile.
set -e
build="${1:-build}"
export QT_QPA_PLATFORM=offscreen

# What the caller's runtime folder holds of a keyring: each entry's inode, mode, owner and times,
# so that a socket made again in the same place shows as another.
keyring_print() {
    [ -n "$1" ] || return 0
    if [ -e "$1/keyring" ] || [ -L "$1/keyring" ]; then
        ls -ldni --full-time "$1/keyring" 2>&1
        ls -lAni --full-time "$1/keyring" 2>&1
    else
        echo "no keyring folder"
    fi
}
callers_runtime="${XDG_RUNTIME_DIR:-}"
callers_keyring="$(keyring_print "$callers_runtime")"

own="$(mktemp -d)"
daemon=""
stop() {
    if [ -n "$daemon" ]; then
        kill "$daemon" 2>/dev/null || true
        wait "$daemon" 2>/dev/null || true
    fi
    rm -rf "$own"
}
trap stop EXIT
trap 'exit 130' INT TERM HUP
chmod 700 "$own"
mkdir -m 700 "$own/runtime" "$own/data"
export XDG_RUNTIME_DIR="$own/runtime" XDG_DATA_HOME="$own/data"

# Our own keyring daemon, its login keyring made and unlocked with a password of its own; the
# tests start once it holds the Secret Service's name on this session's bus.
printf 'vantor-test' >"$own/password"
gnome-keyring-daemon --foreground --unlock --components=secrets <"$own/password" >/dev/null &
daemon=$!
waited=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
    grep -q "uint32 $daemon\$"; do
    if [ "$waited" -ge 150 ] || ! kill -0 "$daemon" 2>/dev/null; then
        echo "run-tests: the tests' keyring daemon did not take the Secret Service's name on" \
            "the session bus: run the tests inside a D-Bus session of their own" \
            "(dbus-run-session -- sh scripts/run-tests.sh $build)" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

# A build that made no test program fails, as a failing test does.
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" || status=$?

# Checked while the run's daemon still lives, as a control socket it made would still be there.
if [ "$(keyring_print "$callers_runtime")" != "$callers_keyring" ]; then
    echo "run-tests: the keyring folder of the caller's runtime folder ($callers_runtime/keyring)" \
        "changed during the run: the tests must keep to a runtime folder of their own" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
