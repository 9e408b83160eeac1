#!/usr/bin/env bash
# Runs a command on an X server of its own: with_xvfb.sh WIDTHxHEIGHTxDEPTH[,WIDTHxHEIGHTxDEPTH...]
# command [args...]; each size is a screen of its own (display.0, display.1, ...).
# Each server takes a display number drawn at random from a wide range: servers started and ended
# side by side on the lowest free numbers (xvfb-run's choice, or Xvfb's own -displayfd) at times
# handed a test a display that a neighbour ending on the same number took away again.
set -euo pipefail

screens=()
IFS=',' read -ra sizes <<<"$1"
for i in "${!sizes[@]}"; do screens+=(-screen "$i" "${sizes[$i]}"); done
shift
server=0
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

# Starts a server on a free number and sets `display` once a client can connect to it; a number
# another server holds makes this one end at once.
start_server() {
  display=$(((RANDOM * 32768 + RANDOM) % 30000 + 100))
  Xvfb ":$display" "${screens[@]}" -nolisten tcp 2>/dev/null &
  server=$!
  for _ in $(seq 100); do
    kill -0 "$server" 2>/dev/null || return 1
    if xdpyinfo -display ":$display" >/dev/null 2>&1; then
      sleep 0.1
      kill -0 "$server" 2>/dev/null
      return
    fi
    sleep 0.05
  done
  return 1
}

for attempt in 1 2 3 4 5; do
  start_server && break
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  [ "$attempt" -lt 5 ] || { echo "with_xvfb: no X server to connect to" >&2; exit 1; }
done

# Mesa's software renderer draws with a thread per core of the machine beside the program's own;
# tests run side by side, and drawing on the render thread alone costs a fifth less CPU for the
# same pictures.
LP_NUM_THREADS=${LP_NUM_THREADS:-0} DISPLAY=":$display" "$@"
