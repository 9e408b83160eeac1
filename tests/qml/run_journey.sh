# Runs one journey case file ($3) with the QML test runner ($2) on an X server of its own (through
# $1, with_xvfb.sh), in a fresh home: the preferences and the desktop entries of the run go with it.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
"$1" 1600x1000x24 "$2" -input "$3"
