# Runs one journey case file ($2) with the QML test runner ($1) under Xvfb, in a fresh home:
# the preferences and the desktop entries of the run go with it.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
xvfb-run -a -s "-screen 0 1600x1000x24" "$1" -input "$2"
