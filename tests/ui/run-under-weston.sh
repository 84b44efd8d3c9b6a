#!/usr/bin/env bash
# Runs a command as a Wayland client of a headless Weston of its own, and returns the
# command's exit status.
#
#   bash tests/ui/run-under-weston.sh COMMAND [ARG...]
#
# The compositor draws into memory with the CPU, so it needs no GPU, seat, logind or D-Bus and
# runs as root in a container. Each run gets a private XDG_RUNTIME_DIR, so runs side by side
# never share a socket, and the compositor and its directory are gone when the script ends,
# however it ends short of a KILL. The command sees WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland,
# and no DISPLAY nor inherited WAYLAND_SOCKET, so that it cannot reach another display.
# Status 125 means the compositor never came up (its log is printed); the command did not run.
set -uo pipefail

if [ "$#" -eq 0 ]; then
  echo "usage: run-under-weston.sh COMMAND [ARG...]" >&2
  exit 2
fi
command -v weston >/dev/null || { echo "run-under-weston: weston is not installed" >&2; exit 125; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/qx740-weston.XXXXXX") || exit 125
chmod 700 "$runtime"
socket="wayland-qx740-$$"
weston_pid=""
child=""

cleanup() {
  if [ -n "$child" ] && kill -0 "$child" 2>/dev/null; then
    kill -TERM "$child" 2>/dev/null
  fi
  if [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null; then
    kill -TERM "$weston_pid" 2>/dev/null
    # Weston takes its helper clients down with it; a hung one is not waited for long.
    for _ in $(seq 1 50); do
      kill -0 "$weston_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
# Until the command runs, a signal just ends the script (and the trap above cleans up).
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# The compositor's log, or its last $1 lines, on stderr.
weston_log() { tail -n "${1:-+1}" "$runtime/weston.log" 2>/dev/null | sed 's/^/weston: /' >&2; }

# --no-config: a weston.ini in the user's home must not change what the tests see.
# --use-pixman: a real software renderer, so that client buffers are read as on a desktop.
# --idle-time=0: no screen lock in the middle of a slow (sanitizer) run.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --shell=desktop-shell.so \
  --use-pixman --no-config --idle-time=0 --width=1280 --height=1024 \
  --socket="$socket" --log="$runtime/weston.log" </dev/null >"$runtime/weston.err" 2>&1 &
weston_pid=$!

ready=0
for _ in $(seq 1 100); do # 10 s
  if [ -S "$runtime/$socket" ]; then ready=1; break; fi
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ "$ready" -ne 1 ]; then
  if kill -0 "$weston_pid" 2>/dev/null; then
    echo "run-under-weston: weston did not open its socket within 10 s" >&2
  else
    echo "run-under-weston: weston ended before it opened its socket" >&2
  fi
  sed 's/^/weston: /' "$runtime/weston.err" >&2
  weston_log
  exit 125
fi

# In the background, so that a TERM for this script (a test's time-out, a kill by hand)
# reaches the command first and the compositor is still stopped afterwards. <&0: a background
# command would otherwise read from /dev/null.
env -u DISPLAY -u WAYLAND_SOCKET \
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" <&0 &
child=$!
forwarded=0
trap 'forwarded=1; kill -TERM "$child" 2>/dev/null' INT TERM HUP
wait "$child"
status=$?
while kill -0 "$child" 2>/dev/null; do
  wait "$child"
  status=$?
done
child=""
# A failure of the command's own may be the compositor's doing: show what it said.
if [ "$status" -ne 0 ] && [ "$forwarded" -eq 0 ]; then
  echo "run-under-weston: the command ended with status $status; the compositor's log ends:" >&2
  weston_log 8
fi
exit "$status"
