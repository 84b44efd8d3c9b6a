#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build with warnings as errors,
# then the same suite under AddressSanitizer + UndefinedBehaviorSanitizer.
# SKIP_ASAN=1 leaves out the sanitizer pass (quicker while developing); last, every fuzz
# target runs briefly (scripts/fuzz.sh), which SKIP_FUZZ=1 leaves out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/check-format.sh

cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
bash scripts/check-deb.sh build/ci

if [ "${SKIP_ASAN:-0}" != "1" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ctest --preset asan
fi

if [ "${SKIP_FUZZ:-0}" != "1" ]; then
  bash scripts/fuzz.sh
fi
