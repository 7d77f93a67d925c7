#!/bin/sh
# Configures and builds into BUILD_DIR (default: build).
set -e
build="${1:-build}"
cmake -S "$(dirname "$0")/.." -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
