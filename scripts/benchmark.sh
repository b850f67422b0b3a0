#!/usr/bin/env bash
# Prints the program's start-up figures under Wine (not a test): over several
# runs, the median time from start to its first idle window, and its private
# memory before and after opening the About window.
# Usage: scripts/benchmark.sh [RUNS]
source "$(dirname "$0")/common.sh"
RUNS="${1:-7}"

# kB of one field of /proc/PID/smaps_rollup.
memory_field() {
  awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/smaps_rollup"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure_runs() {
  local probe="$BUILD/win/startup_probe.exe" program
  program="$(winepath_of "$BUILD/win/velmora.exe")"
  local idle_ms=() about_ms=() before=() after=() anon_before=() anon_after=()
  "$WINE" wineboot >/dev/null 2>&1 || true  # a warm wineserver, as on a desktop
  for run in $(seq "$RUNS"); do
    coproc PROBE { "$WINE" "$probe" "$program" 2>/dev/null; }
    local line pid
    read -r line <&"${PROBE[0]}" || { echo "run $run: the program did not come up" >&2; return 1; }
    idle_ms+=("${line#idle }")
    pid="$(pgrep -n -f 'velmora\.exe')"
    before+=("$(memory_field "$pid" Private_Dirty)")
    anon_before+=("$(memory_field "$pid" Anonymous)")
    echo go >&"${PROBE[1]}"
    read -r line <&"${PROBE[0]}" || { echo "run $run: the About window did not open" >&2; return 1; }
    about_ms+=("${line#about }")
    after+=("$(memory_field "$pid" Private_Dirty)")
    anon_after+=("$(memory_field "$pid" Anonymous)")
    echo go >&"${PROBE[1]}"
    wait "$PROBE_PID" || true
    echo "run $run: first idle window ${idle_ms[-1]} ms, private ${before[-1]} kB; About opened in ${about_ms[-1]} ms, private ${after[-1]} kB"
  done
  echo "median over $RUNS runs:"
  echo "  time to the first idle window:    $(printf '%s\n' "${idle_ms[@]}" | median) ms"
  echo "  private memory at start:          $(printf '%s\n' "${before[@]}" | median) kB"
  echo "  time to open the About window:    $(printf '%s\n' "${about_ms[@]}" | median) ms"
  echo "  private memory with About open:   $(printf '%s\n' "${after[@]}" | median) kB"
  echo "  of which anonymous (heap, stacks): $(printf '%s\n' "${anon_before[@]}" | median) kB at start, $(printf '%s\n' "${anon_after[@]}" | median) kB with About open"
  echo "(private memory: the process's private dirty pages; Wine reads the executable's pages in as they are first touched)"
}

if [ "${1:-}" = "--inside-display" ]; then
  RUNS="$2"
  wine_environment
  ensure_wine_prefix
  measure_runs
  exit
fi

install_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
ensure_chinese_locale
build_windows >/dev/null
wine_environment
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" --inside-display "$RUNS"
