# Shared by the run and test scripts: paths, package installation, builds and
# the project's own Wine prefix. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Debian packages each step needs; only missing ones are installed.
BUILD_PACKAGES=(cmake make g++ googletest g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
WINE_PACKAGES=(wine64 xvfb xauth locales fonts-noto-cjk fonts-arphic-uming fonts-wine)

install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

build_native() {
  cmake -S "$ROOT" -B "$BUILD/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$BUILD/native" -j "$JOBS"
}

build_windows() {
  cmake -S "$ROOT" -B "$BUILD/win" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-mingw.cmake" >/dev/null
  cmake --build "$BUILD/win" -j "$JOBS"
}

# The program runs in the Simplified Chinese locale (0x0804), so that what
# the system supplies (message-box buttons) is in Chinese too.
ensure_chinese_locale() {
  if ! locale -a 2>/dev/null | grep -qiE '^zh_CN\.utf-?8$'; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
  fi
}

# A Wine prefix of the project's own inside the build folder, never ~/.wine.
wine_environment() {
  export WINEPREFIX="$BUILD/wineprefix"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEARCH=win64
  # No Mono or Gecko installers: the program needs neither.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
  WINE="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
  [ -x "$WINE" ] || WINE=/usr/lib/wine/wine64
  WINESERVER="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
  [ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
  export WINE WINESERVER
}

ensure_wine_prefix() {
  wine_environment
  local marker="$WINEPREFIX/.velmora-prefix"
  [ -f "$marker" ] && cmp -s "$marker" "$ROOT/scripts/wine-prefix.reg" && return 0
  echo "Preparing the Wine prefix in $WINEPREFIX ..."
  "$WINE" wineboot -i >/dev/null 2>&1 || true
  # regedit reads UTF-16 files; the settings name fonts in Chinese.
  iconv -f UTF-8 -t UTF-16 "$ROOT/scripts/wine-prefix.reg" > "$BUILD/wine-prefix.utf16.reg"
  "$WINE" regedit /S "$(winepath_of "$BUILD/wine-prefix.utf16.reg")" >/dev/null 2>&1
  "$WINESERVER" -w
  cp "$ROOT/scripts/wine-prefix.reg" "$marker"
}

# Wine maps the Unix root to drive Z:.
winepath_of() {
  printf 'Z:%s' "$(echo "$1" | sed 's|/|\\|g')"
}
