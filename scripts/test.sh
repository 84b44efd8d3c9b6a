#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build with warnings as errors,
# then the same suite under AddressSanitizer + UndefinedBehaviorSanitizer.
# SKIP_ASAN=1 leaves out the sanitizer pass (quicker while developing); last, every fuzz
# target runs briefly (scripts/fuzz.sh), which SKIP_FUZZ=1 leaves out.
# Each phase prints its time, so a slow one shows which it is.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
phase() { # NAME COMMAND...: runs the command and says how long it took
  local name=$1 t0=$SECONDS
  shift
  "$@"
  echo "test: $name took $((SECONDS - t0)) s"
}
jobs=$(nproc)

phase setup bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

phase format bash scripts/check-format.sh

cmake --preset ci >/dev/null
phase "ci build" cmake --build --preset ci
phase "ci tests" ctest --preset ci -j"$jobs"
phase package bash scripts/check-deb.sh build/ci

if [ "${SKIP_ASAN:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  phase "sanitizer build" cmake --build --preset asan
  phase "sanitizer tests" ctest --preset asan -j"$jobs"
fi

if [ "${SKIP_FUZZ:-0}" != "1" ]; then
  phase fuzz bash scripts/fuzz.sh
fi
echo "test: all passed in $((SECONDS - start)) s"
