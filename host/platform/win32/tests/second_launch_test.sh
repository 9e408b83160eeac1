#!/usr/bin/env bash
# Two Morvik.exe processes under Wine: while the first runs, a second launch with a link finds
# its window, hands the link over and ends with exit code 0; the first keeps running.
# second_launch_test.sh <prefix> <Morvik.exe>
set -euo pipefail
source "$(dirname "$0")/../wine_prefix.sh"
prepare_wine_prefix "$1"
program=$2
trap 'wineserver --kill 2>/dev/null || true' EXIT

# A warm, persistent Wine server, so the first launch holds its lock before the second starts.
wineserver --persistent
wine cmd.exe /c exit 0 >/dev/null 2>&1
wine "$program" >/dev/null 2>&1 &
first=$!
sleep 2
# Until the first has its window, a launch finds the lock taken and no window: exit code 1.
for _ in $(seq 60); do
  code=0
  timeout 30 wine "$program" "nuvra://question/42" >/dev/null 2>&1 || code=$?
  [ "$code" -eq 0 ] && break
  [ "$code" -eq 1 ] || { echo "FAIL: the second launch ended with $code" >&2; exit 1; }
  kill -0 "$first" 2>/dev/null || { echo "FAIL: the first Morvik.exe ended" >&2; exit 1; }
  sleep 0.5
done
[ "$code" -eq 0 ] || { echo "FAIL: the second launch never found the running window" >&2; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "FAIL: the first Morvik.exe ended after the hand-over" >&2; exit 1; }
echo "second launch under Wine passed"
