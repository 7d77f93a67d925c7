#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run-tests.sh run as a desktop user runs it, on a build of one small test of its own:
# whatever the caller's runtime folder holds of a keyring is left as it was, the tests get a
# runtime folder of their own, closed to others and gone at the end, and a test that touches
# the caller's keyring, or fails, fails the run. Usage: test_run_tests.sh SOURCE_DIR
source_dir="$1"
work="$(mktemp -d)" || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $row: $*" >&2
    failures=$((failures + 1))
}

# The caller's keyring folder, entry by entry, as the wrapper itself must not change it.
listing() {
    ls -lAni --full-time "$1" 2>&1
}

# row NAME KEYRING ACTION STATUS: a caller's runtime folder with a desktop's keyring (a control
# socket's stand-in) or none, a test that runs ACTION in the shell, and the run's status (0, or
# "fails").
row() {
    row="$1"
    keyring="$2"
    action="$3"
    expected="$4"
    case_dir="$work/$(echo "$row" | tr -c 'a-z\n' '_')"
    caller="$case_dir/caller"
    build="$case_dir/build"
    mkdir -p "$build"
    mkdir -m 700 "$case_dir/caller"
    if [ "$keyring" = desktop ]; then
        mkdir -m 700 "$caller/keyring"
        : >"$caller/keyring/control"
    fi
    before="$(listing "$caller/keyring")"
    # The test's own view of its environment, then what the row makes it do.
    cat >"$build/probe.sh" <<EOF
echo "\$XDG_RUNTIME_DIR" >"$case_dir/runtime"
stat -c %a "\$XDG_RUNTIME_DIR" >"$case_dir/mode"
$action
EOF
    echo "add_test(probe /bin/sh \"$build/probe.sh\")" >"$build/CTestTestfile.cmake"

    env XDG_RUNTIME_DIR="$caller" CALLER="$caller" dbus-run-session -- \
        sh "$source_dir/scripts/run-tests.sh" "$build" >"$case_dir/out" 2>&1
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
        after="$(listing "$caller/keyring")"
        [ "$after" = "$before" ] || fail "the caller's keyring folder changed: from
$before
to
$after"
        ;;
    esac
}

row "a caller with no keyring" none "true" 0
row "a caller with a desktop's keyring" desktop "true" 0
row "a test that makes a keyring in the caller's folder" none 'mkdir "$CALLER/keyring"' fails
row "a test that replaces the desktop keyring's socket" desktop \
    'rm "$CALLER/keyring/control" && : >"$CALLER/keyring/control"' fails
row "a failing test" none "false" fails
# The wrapper names what it found changed.
grep -q "changed during the run" "$work/a_test_that_makes_a_keyring_in_the_caller_s_folder/out" ||
    { row="the wrapper's words"; fail "no word of the caller's keyring"; }

[ "$failures" -eq 0 ] && echo "PASS: run-tests.sh keeps to a runtime folder of its own"
exit "$((failures != 0))"
