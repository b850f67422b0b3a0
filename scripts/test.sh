#!/usr/bin/env bash
# Installs what is missing, builds both builds and runs every test: the
# numeric core's native tests, the same under the sanitizers and its fuzz
# targets, then the GUI tests under Wine inside Xvfb.
source "$(dirname "$0")/common.sh"

install_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
ensure_chinese_locale

echo "== native build and tests"
build_native
ctest --test-dir "$BUILD/native" --output-on-failure -j "$JOBS"

bash "$ROOT/scripts/fuzz.sh"

echo "== Windows build and GUI tests under Wine"
build_windows
wine_environment
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  source "'"$ROOT"'/scripts/common.sh"
  ensure_wine_prefix
  status=0
  ctest --test-dir "$BUILD/win" --output-on-failure || status=$?
  "$WINESERVER" -w || true
  exit $status
'
