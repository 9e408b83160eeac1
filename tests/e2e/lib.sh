# Shared steps of the whole-program tests; sourced by each test with
#   $1 = Morvik, $2 = fake-backend, $3 = artefact folder.
# Runs on an X server of its own (with_xvfb.sh), so DISPLAY is set.
set -euo pipefail

MORVIK=$1
FAKE_BACKEND=$2
ARTIFACTS=$3
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d)
PIDS=()

cleanup() {
  local result=$?
  # A failing test keeps the screen as it was, and shows how the program ended, or what it said last.
  if [ "$result" -ne 0 ]; then
    import -window root "$ARTIFACTS/failed-$(basename "$0" .sh).png" 2>/dev/null &&
      echo "the screen at the failure: $ARTIFACTS/failed-$(basename "$0" .sh).png" >&2
  fi
  if [ "$result" -ne 0 ] && [ -s "$WORK/morvik.err" ]; then
    kill -0 "${MORVIK_PID:-0}" 2>/dev/null || echo "Morvik is no longer running" >&2
    # A sanitizer's report names the fault at its head, which a long stack pushes out of the tail.
    grep -A 30 -m 1 "^==[0-9]*==ERROR" "$WORK/morvik.err" >&2 && echo "[…]" >&2
    tail -n 60 "$WORK/morvik.err" >&2
  fi
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the sample back-end, sets BASE_URL to its address and points Morvik at it.
start_backend() {
  "$FAKE_BACKEND" "$@" >"$WORK/backend.out" 2>"$WORK/backend.err" &
  PIDS+=($!)
  for _ in $(seq 100); do
    # The back-end's output may not be opened yet: no file reads as no address.
    BASE_URL=$(sed -n 's/^fake-backend listening on //p' "$WORK/backend.out" 2>/dev/null || true)
    [ -n "$BASE_URL" ] && export BASE_URL && use_backend_settings && return 0
    sleep 0.1
  done
  cat "$WORK/backend.err" >&2
  fail "the sample back-end did not start"
}

# A release build reads its settings from the program's .env asset alone, so Morvik runs from a
# folder of this test's own whose asset names the sample back-end: the executable copied (the host
# finds its data beside itself), the data folder's entries linked, the asset extended.
PROGRAM_DATA="$(dirname "$MORVIK")/data"
use_backend_settings() {
  local program="$WORK/program-with-backend"
  if [ ! -e "$program/Morvik" ]; then
    mkdir -p "$program/data"
    cp "$MORVIK" "$program/Morvik"
    for entry in "$PROGRAM_DATA"/*; do ln -s "$entry" "$program/data/"; done
  fi
  { cat "$PROGRAM_DATA/.env"; echo; echo "BASE_URL=$BASE_URL"; } >"$program/data/.env"
  MORVIK="$program/Morvik"
}

# A private home: its own XDG folders, and its own runtime folder for the single-instance lock.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data" XDG_CONFIG_HOME="$WORK/home/config" \
       XDG_CACHE_HOME="$WORK/home/cache" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus in the private runtime folder, and none autolaunched: libdbus would fork for
# dbus-launch, and under the sanitizers a child forked while another thread holds an allocator
# lock spins for ever, holding up the start that waits for it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"

# Starts Morvik (or the program in $MORVIK) with the private home and the xcb platform.
start_morvik() {
  "$MORVIK" "$@" >"$WORK/morvik.out" 2>"$WORK/morvik.err" &
  MORVIK_PID=$!
  PIDS+=($MORVIK_PID)
}

# Waits for a visible window whose title is exactly $1; prints its id.
wait_window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$MORVIK_PID" 2>/dev/null || { cat "$WORK/morvik.err" >&2; fail "Morvik ended early"; }
    sleep 0.2
  done
  cat "$WORK/morvik.err" >&2
  fail "no window titled '$1'"
}

# Waits until the file $1 holds a line matching the pattern $2.
wait_for_line() {
  for _ in $(seq 50); do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  cat "$1" >&2
  fail "no line '$2' in $(basename "$1")"
}

# Saves a PNG of the whole screen as $ARTIFACTS/$1.png.
screenshot() {
  sleep 1  # let the first frames settle
  # A loaded machine may need longer for the first frame: shoot again while the picture is flat.
  for _ in $(seq 30); do
    import -window root "$ARTIFACTS/$1.png"
    is_blank "$ARTIFACTS/$1.png" || break
    sleep 0.5
  done
  echo "$ARTIFACTS/$1.png"
}

# True when the picture is a single flat colour.
is_blank() {
  local deviation
  deviation=$(convert "$1" -format '%[fx:standard_deviation]' info:)
  awk -v d="$deviation" 'BEGIN { exit !(d <= 0.01) }'
}

# Fails when the picture is a single flat colour.
expect_not_blank() {
  ! is_blank "$1" || fail "$1 is blank"
}
