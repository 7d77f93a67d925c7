#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run-tests.sh run as a desktop user runs it, from a session with a runtime folder and an
# X display (an Xvfb of the test's own), on a build of one small test of its own: every entry of
# the caller's runtime folder and the display's AT_SPI_BUS property are left as they were, also
# when a test starts the accessibility bus; the tests get a runtime folder of their own, closed
# to others and gone at the end; and a test that touches the caller's folder or display, or
# fails, fails the run. Usage: test_run_tests.sh SOURCE_DIR
source_dir="$1"
for tool in Xvfb xprop dbus-run-session dbus-daemon dbus-send gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing: run scripts/install-deps.sh" >&2
        exit 1
    }
done
work="$(mktemp -d)" || exit 1
xvfb=""
stand_in=""
finish() {
    [ -z "$stand_in" ] || kill "$stand_in" 2>/dev/null
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
    wait
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP
failures=0

fail() {
    echo "FAIL: $row: $*" >&2
    failures=$((failures + 1))
}

# The caller's display: Xvfb names the display it took once it is ready. A desktop's display
# always has clients, so this one never resets, which would drop its properties.
Xvfb -displayfd 3 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
waited=0
until [ -s "$work/display" ]; do
    if [ "$waited" -ge 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "FAIL: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
display=":$(cat "$work/display")"

# Every entry of the caller's runtime folder with its inode, type, mode, owner and change time.
listing() {
    find "$1" -printf '%P %i %y %m %U %C@\n' 2>&1 | LC_ALL=C sort
}
property() {
    DISPLAY="$display" xprop -root AT_SPI_BUS 2>&1
}

folder_of() {
    echo "$work/$(echo "$1" | tr -c 'a-z\n' '_')"
}

# row NAME CALLER ACTION STATUS: a caller's runtime folder as its own session bus leaves it
# (CALLER bare), or a desktop's, with a keyring's control socket (a stand-in), an accessibility
# bus at at-spi/bus_N and the display's AT_SPI_BUS naming it (CALLER desktop); a test that runs
# ACTION in the shell; and the run's status (0, or "fails").
row() {
    row="$1"
    kind="$2"
    action="$3"
    expected="$4"
    case_dir="$(folder_of "$row")"
    caller="$case_dir/caller"
    build="$case_dir/build"
    mkdir -p "$build"
    mkdir -m 700 "$caller" "$caller/dbus-1" "$caller/dbus-1/services"
    DISPLAY="$display" xprop -root -remove AT_SPI_BUS 2>/dev/null
    if [ "$kind" = desktop ]; then
        mkdir -m 700 "$caller/keyring" "$caller/at-spi"
        : >"$caller/keyring/control"
        socket="$caller/at-spi/bus_${display#:}"
        stand_in="$(XDG_RUNTIME_DIR="$caller" dbus-daemon --session --fork --print-pid \
            --address="unix:path=$socket")"
        DISPLAY="$display" xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "unix:path=$socket"
    fi
    before="$(listing "$caller")"
    before_property="$(property)"
    # The test's own view of its environment, then what the row makes it do.
    cat >"$build/probe.sh" <<EOF
echo "\$XDG_RUNTIME_DIR" >"$case_dir/runtime"
stat -c %a "\$XDG_RUNTIME_DIR" >"$case_dir/mode"
$action
EOF
    echo "add_test(probe /bin/sh \"$build/probe.sh\")" >"$build/CTestTestfile.cmake"

    env XDG_RUNTIME_DIR="$caller" DISPLAY="$display" CALLER="$caller" CALLER_DISPLAY="$display" \
        dbus-run-session -- sh "$source_dir/scripts/run-tests.sh" "$build" >"$case_dir/out" 2>&1
    status=$?

    if [ "$expected" = 0 ] && [ "$status" -ne 0 ]; then
        fail "the run ended with status $status:"
        cat "$case_dir/out" >&2
    fi
    if [ "$expected" = fails ] && [ "$status" -eq 0 ]; then
        fail "the run passed"
    fi
    runtime="$(cat "$case_dir/runtime" 2>/dev/null)"
    if [ -z "$runtime" ]; then
        fail "the test did not run"
    else
        mode="$(cat "$case_dir/mode")"
        if [ "$runtime" = "$caller" ]; then
            fail "the tests ran in the caller's runtime folder"
        elif [ -e "$runtime" ]; then
            fail "the tests' runtime folder $runtime is left behind"
        fi
        [ "$mode" = 700 ] || fail "the tests' runtime folder has mode $mode"
    fi
    case "$action" in
    *CALLER*) ;;
    *)
        after="$(listing "$caller")"
        [ "$after" = "$before" ] || fail "the caller's runtime folder changed: from
$before
to
$after"
        after="$(property)"
        [ "$after" = "$before_property" ] ||
            fail "the display's AT_SPI_BUS changed from '$before_property' to '$after'"
        ;;
    esac
    if [ -n "$stand_in" ]; then
        kill "$stand_in"
        stand_in=""
    fi
}

# A test that starts the accessibility bus, as a test of what a screen reader hears does: the
# bus that the run's own session starts answers from the run's own runtime folder.
start_accessibility_bus='address="$(dbus-send --session --print-reply --dest=org.a11y.Bus \
/org/a11y/bus org.a11y.Bus.GetAddress)" || exit 1
echo "$address"
case "$address" in *"unix:path=$XDG_RUNTIME_DIR/at-spi/"*) ;; *) exit 1 ;; esac'

row "a caller with no keyring nor display property" bare "$start_accessibility_bus" 0
row "a caller with a desktop's keyring and accessibility bus" desktop \
    "$start_accessibility_bus" 0
row "a test that makes a keyring in the caller's folder" bare 'mkdir "$CALLER/keyring"' fails
row "a test that replaces the desktop keyring's socket" desktop \
    'rm "$CALLER/keyring/control" && : >"$CALLER/keyring/control"' fails
row "a test that makes a file deep in the caller's folder" desktop \
    ': >"$CALLER/dbus-1/services/stray.service"' fails
row "a test that sets the display's AT_SPI_BUS" desktop \
    'DISPLAY="$CALLER_DISPLAY" xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS unix:path=/nowhere' \
    fails
row "a failing test" bare "false" fails
# The wrapper names what it found changed.
out="$(folder_of "a test that makes a keyring in the caller's folder")/out"
grep -q "runtime folder ($work/.*) changed during the run" "$out" && grep -q "> keyring " "$out" ||
    { row="the wrapper's words"; fail "no word of the caller's keyring"; }
grep -q "AT_SPI_BUS property of the caller's display ($display) changed" \
    "$(folder_of "a test that sets the display's AT_SPI_BUS")/out" ||
    { row="the wrapper's words"; fail "no word of the display's AT_SPI_BUS"; }

[ "$failures" -eq 0 ] && echo "PASS: run-tests.sh keeps to a runtime folder and a bus of its own"
exit "$((failures != 0))"
