# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/bench.sh and bench/startup_check.sh with run_folder set: the environment
# of a benchmark run in that folder, for counts that repeat. The same hashing in every run, a
# home, settings and data of the run's own, and the fonts of one folder with a cache of the
# run's own (made by the run's first plain start, so no start under callgrind builds it, and no
# font installed elsewhere changes a figure).
export QT_QPA_PLATFORM=offscreen
export QT_HASH_SEED=0
export HOME="$run_folder/home" XDG_RUNTIME_DIR="$run_folder/runtime" XDG_DATA_HOME="$run_folder/data"
export XDG_CONFIG_HOME="$run_folder/config" XDG_CACHE_HOME="$run_folder/cache"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$run_folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$run_folder/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
export FONTCONFIG_FILE="$run_folder/fonts.conf"
