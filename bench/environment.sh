# Sourced by scripts/bench.sh and bench/startup_check.sh: the environment of a benchmark run in
# the folder $1, for counts that repeat. The same hashing in every run, a home, settings and
# data of the run's own, and the fonts of one folder with a cache of the run's own (made by the
# run's first plain start, so no start under callgrind builds it, and no font installed
# elsewhere changes a figure).
export QT_QPA_PLATFORM=offscreen
export QT_HASH_SEED=0
export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime" XDG_DATA_HOME="$1/data"
export XDG_CONFIG_HOME="$1/config" XDG_CACHE_HOME="$1/cache"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$1/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$1/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
export FONTCONFIG_FILE="$1/fonts.conf"
