#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix with the null graphics driver (no
# display needed): run_under_wine.sh <prefix> <program.exe> [arguments...]
set -euo pipefail
prefix=$1
shift

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$prefix/.morvik-ready" ]; then
  rm -rf "$prefix"
  mkdir -p "$prefix"
  wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wineserver --wait
  touch "$prefix/.morvik-ready"
fi
status=0
wine "$@" || status=$?
wineserver --kill 2>/dev/null || true
exit "$status"
