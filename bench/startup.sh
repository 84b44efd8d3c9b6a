#!/usr/bin/env bash
# Start-up to the mapped window, median of 15 runs, against a Qt Widgets hello-world built by the
# same CMake, alternating in the same run: wall time from start to exit, and the CPU time (user
# and system, all threads) the process used. Needs a display: run it under xvfb-run -a.
# Usage: bash bench/startup.sh [build dir, default build/release] [runs, default 15]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
# wait4() gives the child's CPU time to the microsecond; /usr/bin/time rounds it to 10 ms, a
# third of the hello-world's whole figure.
exec python3 - "$build/bench/qx740_hello_probe" "$build/bench/qx740_startup_probe" "$runs" <<'EOF'
import os, statistics, subprocess, sys, time

hello, window, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def run(program):
    """(wall ms, CPU ms) of one start to exit."""
    t0 = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - t0) * 1000
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{program} exited with {child.returncode}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000

run(hello), run(window)  # warm the file cache
h, w = [], []
for _ in range(runs):
    h.append(run(hello))
    w.append(run(window))
hw, hc = statistics.median(x[0] for x in h), statistics.median(x[1] for x in h)
ww, wc = statistics.median(x[0] for x in w), statistics.median(x[1] for x in w)
print(f"start-up to the mapped window: {ww:.0f} ms, hello-world {hw:.0f} ms = {ww / hw:.2f} x   "
      "budget <= 1.5 x")
print(f"CPU time to the mapped window: {wc:.0f} ms, hello-world {hc:.0f} ms = {wc / hc:.2f} x   "
      "budget <= 1.5 x")
EOF
