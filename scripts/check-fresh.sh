#!/usr/bin/env bash
# Proves the README's commands on a fresh Debian 12: makes a minimal root with mmdebstrap
# (from this machine's Debian apt sources), clones the committed HEAD into it, runs the
# README's test command there, then starts the program the way the run command does, on the
# offscreen platform, and checks that it comes up and stays up; finally it installs the .deb
# that the test command built with apt, and starts the installed program: offscreen, then as a
# Wayland client of a headless Weston, where its window must map.
#
# A developer's tool, not part of CI: run it as root after any change to dependencies or
# scripts, because packages installed by hand on this machine hide a missing install step.
#
#   bash scripts/check-fresh.sh [--quick] [--keep]
#     --quick  leaves out the sanitizer pass of the test command
#     --keep   keeps the root afterwards (its path is printed) for a look inside
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

quick=0
keep=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    --keep) keep=1 ;;
    *) echo "check-fresh: unknown option '$arg' (use --quick or --keep)" >&2; exit 2 ;;
  esac
done

step() { printf 'check-fresh: %s\n' "$*"; }
fail() { printf 'check-fresh: FAILED: %s\n' "$*"; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "must run as root (it makes a root file system and mounts into it)"

if ! git diff --quiet HEAD -- 2>/dev/null; then
  step "note: the work tree has uncommitted changes; only the committed HEAD is checked"
fi

if ! command -v mmdebstrap >/dev/null; then
  step "installing mmdebstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
fi

work=$(mktemp -d /var/tmp/qx740-fresh.XXXXXX)
root="$work/root"
mounted=()

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  # Stop anything still running inside the root before its mounts go away.
  if [ -d "$root" ]; then
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null || true
    done
  fi
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[$i]}" 2>/dev/null || umount -lR "${mounted[$i]}" 2>/dev/null || true
  done
  if [ "$keep" -eq 1 ]; then
    step "root kept at $root"
  else
    # Never remove anything that is still mounted.
    if ! grep -q " $work/" /proc/mounts; then rm -rf "$work"; fi
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'echo; step "interrupted"; exit 130' INT TERM

sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=/etc/apt/sources.list
step "making a minimal Debian 12 root in $root (sources: $sources)"
if ! mmdebstrap --quiet --variant=apt bookworm "$root" - <"$sources" >"$work/mmdebstrap.log" 2>&1; then
  tail -20 "$work/mmdebstrap.log"
  fail "mmdebstrap could not make the root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

step "cloning the committed HEAD ($(git rev-parse --short HEAD)) into the root"
git clone --quiet --no-local "$repo" "$root/work/qx740"

mount_into() { # type-or-bind source target
  mkdir -p "$root$3"
  if [ "$1" = bind ]; then mount --rbind "$2" "$root$3"; mount --make-rslave "$root$3"
  else mount -t "$1" "$2" "$root$3"; fi
  mounted+=("$root$3")
}
mount_into proc proc /proc
mount_into sysfs sys /sys
mount_into bind /dev /dev # with /dev/pts: the tests open pseudo-terminals

in_root() { chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

start=$(date +%s)
skip=""
[ "$quick" -eq 1 ] && skip="SKIP_ASAN=1"
step "running the README's test command in the root${skip:+ (without the sanitizer pass)}"
if ! in_root bash -c "cd /work/qx740 && $skip bash scripts/test.sh" >"$work/test.log" 2>&1; then
  tail -40 "$work/test.log"
  fail "the test command failed in a fresh root (log above)"
fi
grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/test.log" | sed 's/^/check-fresh:   /'
step "the test command passed in $(($(date +%s) - start)) s"

step "starting the program as the README's run command does, offscreen"
in_root bash -c "cd /work/qx740 && QT_QPA_PLATFORM=offscreen exec bash scripts/run.sh" \
  >"$work/run.log" 2>&1 &
runner=$!
up=0
# The release build from scratch takes over two minutes on a busy 2-core machine.
for _ in $(seq 1 400); do
  sleep 1
  kill -0 "$runner" 2>/dev/null || break
  # The build is done once the window program itself runs.
  if pgrep -f "^./build/release/src/apps/qx740/qx740" >/dev/null; then up=$((up + 1)); fi
  [ "$up" -ge 5 ] && break
done
if [ "$up" -lt 5 ]; then
  tail -20 "$work/run.log"
  fail "the program did not come up and stay up for 5 s (log above)"
fi
if grep -q 'failed to start because no Qt platform plugin' "$work/run.log"; then
  tail -20 "$work/run.log"
  fail "the program could not load its platform plugin (log above)"
fi
pkill -TERM -f "^./build/release/src/apps/qx740/qx740" || true
wait "$runner" 2>/dev/null || true
step "the window program started and was still running after 5 s"

step "installing the .deb the test command built, as a user would, and starting it offscreen"
if ! in_root bash -c "cd /work/qx740/build/ci/package && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq ./qx740_*.deb" >"$work/install.log" 2>&1; then
  tail -20 "$work/install.log"
  fail "apt could not install the .deb (log above)"
fi
in_root bash -c "cd / && QT_QPA_PLATFORM=offscreen exec /usr/bin/qx740" >"$work/installed.log" 2>&1 &
installed=$!
sleep 5
if ! kill -0 "$installed" 2>/dev/null; then
  tail -20 "$work/installed.log"
  fail "the installed program did not stay up for 5 s (log above)"
fi
kill -TERM "$installed" 2>/dev/null || true
wait "$installed" 2>/dev/null || true

# The same program as a native Wayland client, with the demo meter running, on a headless
# Weston that the tests' own script starts (the test command installed weston, the .deb
# qt6-wayland). The client's protocol record (WAYLAND_DEBUG) shows the window mapped: the
# compositor's first configure acknowledged and a buffer attached. The TERM goes to the script
# (the child of the background shell), which hands it to the program and then stops its
# compositor and removes its runtime directory.
step "starting the installed program again as a Wayland client of a headless Weston"
wayland_log="$work/installed-wayland.log"
wayland_tail() { { grep -v '^\[' "$wayland_log" || true; } | tail -30; } # without the protocol
in_root bash -c "cd / && WAYLAND_DEBUG=client \
    exec bash /work/qx740/tests/ui/run-under-weston.sh /usr/bin/qx740 --demo" >"$wayland_log" 2>&1 &
installed=$!
sleep 5
if ! kill -0 "$installed" 2>/dev/null; then
  wayland_tail
  fail "the installed program did not stay up for 5 s on Wayland (log above)"
fi
if grep -q 'failed to start because no Qt platform plugin' "$wayland_log"; then
  wayland_tail
  fail "the installed program could not load its Wayland platform plugin (log above)"
fi
pkill -TERM -P "$installed" || true
status=0
wait "$installed" 2>/dev/null || status=$?
# 143: the program was still running and ended by that TERM; anything else is a crash, or a
# compositor that never came up (125).
if [ "$status" -ne 0 ] && [ "$status" -ne 143 ]; then
  wayland_tail
  fail "the installed program on Wayland ended with status $status (log above)"
fi
if ! grep -Eq 'xdg_toplevel@[0-9]+\.set_title\(' "$wayland_log" ||
   ! grep -Eq 'xdg_surface@[0-9]+\.ack_configure\(' "$wayland_log" ||
   ! grep -Eq 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$wayland_log"; then
  tail -20 "$wayland_log"
  fail "the installed program never mapped its window on Wayland (log above)"
fi
for p in /proc/[0-9]*; do
  [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] || continue
  [ "$(cat "$p/comm" 2>/dev/null)" != weston ] ||
    fail "the headless Weston was still running after the program ended"
done
if compgen -G "$root/tmp/qx740-weston.*" >/dev/null; then
  fail "the headless Weston's runtime directory was left behind in /tmp"
fi
step "the installed qx740 mapped its window on Wayland and stayed up; its compositor was stopped"

in_root /usr/bin/qx740-cli --demo --duration 1.2 >"$work/installed-cli.log" 2>&1 ||
  fail "the installed qx740-cli --demo failed"
grep -q '^1'$'\t' "$work/installed-cli.log" || fail "the installed qx740-cli --demo logged nothing"
step "the installed qx740 started and stayed up; the installed qx740-cli ran the demo meter"

step "PASSED: a fresh Debian 12 root sets up, builds, tests, packages, installs and starts the program from HEAD"
