#!/usr/bin/env bash
# Runs a Windows program (the GUI tests, with their arguments) at another DPI:
# the Wine prefix's LogPixels holds that DPI for this one run and is removed
# afterwards, whatever the run's outcome. Usage: at_dpi.sh DPI PROGRAM [ARGS...]
set -euo pipefail
dpi="$1"
shift
wine="${WINE:-wine}"
key='HKCU\Control Panel\Desktop'
"$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
trap '"$wine" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true' EXIT
VELMORA_EXPECTED_DPI="$dpi" "$wine" "$@"
