#!/usr/bin/env bash
# Whole-process figures of the headless pipeline, each printed next to its budget:
#   replay text and --json CPU a frame, live --port on a pseudo-terminal against a plain reader
#   of the same terminal, and resident memory of a long replay per logged row.
# Usage: bash bench/pipeline.sh [build dir, default build/release] [rows for the memory figure]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
memRows=${2:-10000000}
cli=$build/src/apps/qx740-cli/qx740-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu() { # prints user+system seconds of a command
    /usr/bin/time -f '%U %S' -o "$work/t" "$@" >/dev/null
    awk '{ printf "%.3f", $1 + $2 }' "$work/t"
}
rss() { # prints peak resident kilobytes of a command
    /usr/bin/time -f '%M' -o "$work/t" "$@" >/dev/null
    cat "$work/t"
}

frames=1000000
python3 "$here/make_capture.py" $frames "$work/1m.bin"
text=$(cpu "$cli" --replay "$work/1m.bin" --max-records 100000000)
json=$(cpu "$cli" --replay "$work/1m.bin" --max-records 100000000 --json)
awk -v t="$text" -v j="$json" -v n=$frames 'BEGIN {
    printf "replay, text rows:   %.3f us CPU a frame (%.0f frames/s)   budget <= 1 us\n", t / n * 1e6, n / t
    printf "replay, --json:      %.3f us CPU a frame = %.2f x text    budget <= 2 x\n", j / n * 1e6, j / t
}'

# Live: the same bytes written into a pseudo-terminal at full speed; first read by cat, then
# by qx740-cli --port. CPU of the reader only.
live() { # reader command...; prints its CPU seconds
    python3 "$here/pty_feed.py" "$work/1m.bin" "$work/t" "$@"
    awk '{ printf "%.3f", $1 + $2 }' "$work/t"
}
floor=$(live cat)
port=$(live "$cli" --port PTY --max-records 100000000)
awk -v f="$floor" -v p="$port" -v n=$frames 'BEGIN {
    printf "live --port on a pty: %.3f us CPU a frame, cat %.3f us = %.2f x   budget <= 2 x\n", p / n * 1e6, f / n * 1e6, p / f
}'

python3 "$here/make_capture.py" "$memRows" "$work/mem.bin"
small=$(rss "$cli" --replay "$work/1m.bin" --max-records 1)
big=$(rss "$cli" --replay "$work/mem.bin" --max-records 100000000)
awk -v s="$small" -v b="$big" -v n="$memRows" 'BEGIN {
    printf "replay memory:       %.1f B a row at %d rows (peak RSS %d kB over %d kB of a run that logs 1)   budget <= 48 B\n", (b - s) * 1024 / n, n, b, s
}'
