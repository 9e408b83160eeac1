#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix: run_under_wine.sh <prefix> <program.exe> [arguments...]
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh"
prepare_wine_prefix "$1"
shift
status=0
wine "$@" || status=$?
wineserver --kill 2>/dev/null || true
exit "$status"
