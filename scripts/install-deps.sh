#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need on Debian 12; skips what is there. clang 14
# and its compiler runtime (the sanitizers and libFuzzer) build the sanitizer run and the fuzz
# targets; clang-format checks the format in CI, and reuse every file's copyright and licence
# (reuse lint); at-spi2-core is the accessibility bus a test hears the program's status on, as
# a screen reader does; xprop (x11-utils) reads the display property the test wrapper checks.
set -e
packages="cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus dbus-x11 xvfb xauth util-linux mount
desktop-file-utils appstream shared-mime-info libglib2.0-bin adwaita-qt6 qt6-gtk-platformtheme
qt6-translations-l10n tinyproxy openssl iproute2 libcurl4-openssl-dev at-spi2-core x11-utils
clang-14 clang libclang-rt-14-dev clang-format reuse"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
else
    sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
fi
