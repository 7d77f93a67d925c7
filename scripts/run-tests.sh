#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test headless, inside a D-Bus session of the run's own with an unlocked keyring,
# so that the credential-store test talks to a real Secret Service. Usage: run-tests.sh BUILD_DIR
#
# The run's bus, the keyring and every other test's files live in a folder of this run's own,
# removed at the end. The bus is started here, with the run's own environment and no display,
# because whatever a session bus activates (the keyring daemon, the accessibility bus launcher)
# gets the bus's environment: started with the caller's XDG_RUNTIME_DIR and DISPLAY, the
# launcher takes the place of the desktop's at-spi socket and the display's AT_SPI_BUS
# property, and removes both when the run's bus ends. The run fails when anything in the
# caller's runtime folder, or that property of the caller's display, changed meanwhile.
set -e
export QT_QPA_PLATFORM=offscreen

# Each entry of a runtime folder, not going into other mounts (a desktop's gvfs or doc
# portal): its inode, type, mode and owner, and but for a folder its change time, so that a
# socket made again in the same place shows as another. A folder's times move with what comes
# and goes in it, which shows by name.
runtime_print() {
    [ -n "$1" ] || return 0
    if [ -d "$1" ]; then
        find "$1" -xdev -type d -printf '%P %i %y %m %U\n' \
            -o -printf '%P %i %y %m %U %C@\n' 2>/dev/null | LC_ALL=C sort
    else
        echo "no runtime folder"
    fi
}

# The accessibility bus's address as the caller's X display publishes it. Any program that
# looks for the property names it on the display, so a name with no property is no property.
display_print() {
    [ -n "$1" ] || return 0
    if command -v xprop >/dev/null; then
        DISPLAY="$1" xprop -root AT_SPI_BUS 2>&1 | sed 's/no such atom on any window\./not found./'
    else
        echo "xprop is missing: the display's AT_SPI_BUS is not checked (scripts/install-deps.sh)"
    fi
}

# Fails the run, naming what differs from what was seen before it began.
compare_with_caller() {
    found=0
    now="$(runtime_print "$VANTOR_CALLER_RUNTIME")"
    if [ "$now" != "$(cat "$VANTOR_RUN_FOLDER/caller-runtime")" ]; then
        echo "run-tests: the caller's runtime folder ($VANTOR_CALLER_RUNTIME) changed during" \
            "the run: the tests must keep to a runtime folder of their own. Before and after:" >&2
        printf '%s\n' "$now" | diff "$VANTOR_RUN_FOLDER/caller-runtime" - >&2 || true
        found=1
    fi
    now="$(display_print "$VANTOR_CALLER_DISPLAY")"
    if [ "$now" != "$(cat "$VANTOR_RUN_FOLDER/caller-display")" ]; then
        echo "run-tests: the AT_SPI_BUS property of the caller's display" \
            "($VANTOR_CALLER_DISPLAY) changed during the run, from" \
            "'$(cat "$VANTOR_RUN_FOLDER/caller-display")' to '$now'" >&2
        found=1
    fi
    return "$found"
}

# Inside the run's bus: our own keyring daemon, its login keyring made and unlocked with a
# password of its own; the tests start once it holds the Secret Service's name on the bus.
if [ "$1" = --inside-own-session ]; then
    build="$2"
    printf 'vantor-test' >"$VANTOR_RUN_FOLDER/password"
    gnome-keyring-daemon --foreground --unlock --components=secrets \
        <"$VANTOR_RUN_FOLDER/password" >/dev/null &
    daemon=$!
    trap 'kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true' EXIT
    trap 'exit 130' INT TERM HUP
    waited=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets \
        2>/dev/null | grep -q "uint32 $daemon\$"; do
        if [ "$waited" -ge 150 ] || ! kill -0 "$daemon" 2>/dev/null; then
            echo "run-tests: the tests' keyring daemon (gnome-keyring-daemon, from" \
                "scripts/install-deps.sh) did not take the Secret Service's name on the run's" \
                "own session bus" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done

    # A build that made no test program fails, as a failing test does.
    status=0
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" || status=$?

    # Checked while the run's bus and what it started still live, as a socket or a property
    # they made would still be there.
    if ! compare_with_caller; then
        : >"$VANTOR_RUN_FOLDER/caller-changed"
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
fi

build="${1:-build}"
own="$(mktemp -d)"
stop() {
    # What the run's bus activated ends as the bus goes and may still be writing its files.
    tries=0
    until rm -rf "$own" 2>/dev/null || [ "$tries" -ge 20 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
}
trap stop EXIT
trap 'exit 130' INT TERM HUP
chmod 700 "$own"
mkdir -m 700 "$own/runtime" "$own/data"
export VANTOR_RUN_FOLDER="$own" VANTOR_CALLER_RUNTIME="${XDG_RUNTIME_DIR:-}" \
    VANTOR_CALLER_DISPLAY="${DISPLAY:-}"
runtime_print "$VANTOR_CALLER_RUNTIME" >"$own/caller-runtime"
display_print "$VANTOR_CALLER_DISPLAY" >"$own/caller-display"

# The tests draw offscreen or on an X server of their own: no test, and nothing the bus starts,
# reaches the caller's display.
export XDG_RUNTIME_DIR="$own/runtime" XDG_DATA_HOME="$own/data"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
status=0
dbus-run-session -- sh "$0" --inside-own-session "$build" || status=$?

# Once more after the bus ended, as what it activated removes its files as it goes.
if [ ! -e "$own/caller-changed" ] && ! compare_with_caller; then
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
