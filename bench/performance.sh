#!/usr/bin/env bash
# Every whole-process performance figure next to its budget, in one run:
#   bash bench/performance.sh            (after: cmake --preset release && cmake --build --preset release)
# The replay, --json, live port and memory figures (bench/pipeline.sh), start-up against a
# hello-world (bench/startup.sh), the window at full link speed and at the meter's pace with
# its idle and one-digit floors and with the grid and chart hidden (qx740_window_bench), the last
# two on a virtual display, and the export and import of a million rows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
bash "$here/pipeline.sh" "$build"
xvfb-run -a -s '-screen 0 1600x1200x24' bash "$here/startup.sh" "$build"
xvfb-run -a -s '-screen 0 1600x1200x24' "$build/bench/qx740_window_bench" \
    --benchmark_counters_tabular=true 2>/dev/null
"$build/bench/qx740_bench" --benchmark_filter='Export|Import' --benchmark_counters_tabular=true \
    2>/dev/null
