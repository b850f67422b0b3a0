#!/usr/bin/env bash
# Hardening checks of the numeric core: its native tests under AddressSanitizer
# and UndefinedBehaviorSanitizer (g++), then every libFuzzer target (clang) for
# a bounded time with a fixed seed. Installs what is missing first. Any
# sanitizer report, crash or failed oracle fails the script; the last line
# counts the fuzz targets: "N passed, M failed".
#
#   scripts/fuzz.sh                    # every target, 20 seconds each
#   FUZZ_SECONDS=60 scripts/fuzz.sh    # longer runs
source "$(dirname "$0")/common.sh"
FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
FUZZ_WORK="$BUILD/fuzz-runs"

# Any report stops the program at once and fails it.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

# Texts may be long (many digits); the other targets read a few fixed fields.
max_len_of() {
  case "$1" in
    text_to_number_fuzz) echo 1024 ;;
    *) echo 64 ;;
  esac
}

# One target on a copy of its seed corpus, so the repository's stays as it is.
run_target() {
  local name="$1" work="$FUZZ_WORK/$1"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp "$ROOT/tests/fuzz/corpus/$name/"* "$work/corpus/"
  local status=0
  "$BUILD/fuzz/$name" -seed=1 -max_total_time="$FUZZ_SECONDS" -timeout=10 -max_len="$(max_len_of "$name")" \
    -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

install_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

echo "== native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CC=gcc CXX=g++ cmake -S "$ROOT" -B "$BUILD/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON >/dev/null
cmake --build "$BUILD/sanitize" -j "$JOBS" --target native_tests
if ! ctest --test-dir "$BUILD/sanitize" --output-on-failure -j "$JOBS"; then
  echo "The native tests failed under the sanitizers." >&2
  exit 1
fi

echo "== fuzz targets, ${FUZZ_SECONDS} s each, seed 1"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON >/dev/null
cmake --build "$BUILD/fuzz" -j "$JOBS" --target fuzz_targets
# The build names its targets, one a line.
mapfile -t TARGETS <"$BUILD/fuzz/fuzz_targets.txt"

# As many targets at a time as there are cores.
for name in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  run_target "$name" &
done
wait

passed=0
failed=0
for name in "${TARGETS[@]}"; do
  work="$FUZZ_WORK/$name"
  runs="$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/log" | tail -n 1)"
  status="$(cat "$work/status" 2>/dev/null || echo 1)"
  if [ "$status" -eq 0 ] && [ -n "$runs" ]; then
    passed=$((passed + 1))
    printf '%-22s passed  %12s executions\n' "$name" "$runs"
  else
    failed=$((failed + 1))
    printf '%-22s FAILED  (log %s)\n' "$name" "$work/log"
    { grep -E -A1 "oracle failed" "$work/log"; grep -E "runtime error|SUMMARY: |Test unit written" "$work/log"; } |
      head -n 12 | sed 's/^/    /' || true
    echo "    replay: $BUILD/fuzz/$name <the test unit above>"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
