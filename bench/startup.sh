#!/usr/bin/env bash
# Start-up to the mapped window, median of 15 runs, against a Qt Widgets hello-world built by the
# same CMake, alternating in the same run. Needs a display: run it under xvfb-run -a.
# Usage: bash bench/startup.sh [build dir, default build/release]
set -euo pipefail
build=${1:-build/release}
runs=15
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
wall() { # milliseconds from start to exit of a command
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
}
"$build/bench/qx740_hello_probe" >/dev/null 2>&1 # warm the file cache
"$build/bench/qx740_startup_probe" >/dev/null 2>&1
hello=() window=()
for ((i = 0; i < runs; ++i)); do
    hello+=("$(wall "$build/bench/qx740_hello_probe")")
    window+=("$(wall "$build/bench/qx740_startup_probe")")
done
h=$(printf '%s\n' "${hello[@]}" | median)
w=$(printf '%s\n' "${window[@]}" | median)
awk -v h="$h" -v w="$w" 'BEGIN {
    printf "start-up to the mapped window: %d ms, hello-world %d ms = %.2f x   budget <= 1.5 x\n", w, h, w / h
}'
