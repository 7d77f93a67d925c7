#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into BUILD_DIR (default: build).
set -e
build="${1:-build}"
cmake -S "$(dirname "$0")/.." -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"
