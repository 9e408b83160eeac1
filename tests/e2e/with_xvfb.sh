#!/usr/bin/env bash
# Runs a command on an X server of its own: with_xvfb.sh WIDTHxHEIGHTxDEPTH[,WIDTHxHEIGHTxDEPTH...]
# command [args...]; each size is a screen of its own (display.0, display.1, ...).
# The server picks a free display itself and names it (-displayfd), so several of these can
# start side by side, where xvfb-run's choice of a free number races with its neighbours'.
set -euo pipefail

screens=()
IFS=',' read -ra sizes <<<"$1"
for i in "${!sizes[@]}"; do screens+=(-screen "$i" "${sizes[$i]}"); done
shift
display_file=$(mktemp)
# -noreset: by default the server resets when its last client leaves and drops a client that
# connects meanwhile, so a program started right after a short-lived client (a screenshot, a
# check) could not open the display, or hung.
Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$display_file"' EXIT

for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=$(tr -d '[:space:]' <"$display_file")
[ -n "$display" ] || { echo "with_xvfb: Xvfb named no display" >&2; exit 1; }

# Mesa's software renderer draws with a thread per core of the machine beside the program's own;
# tests run side by side, and drawing on the render thread alone costs a fifth less CPU for the
# same pictures.
LP_NUM_THREADS=${LP_NUM_THREADS:-0} DISPLAY=":$display" "$@"
