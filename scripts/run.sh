#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it under Wine.
source "$(dirname "$0")/common.sh"

if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set). Start it from a desktop session, or under Xvfb:" >&2
  echo "        xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
install_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
ensure_chinese_locale
build_windows
ensure_wine_prefix
exec "$WINE" "$BUILD/win/velmora.exe"
