#!/usr/bin/env bash
# Installs what building, running and testing need, on Debian 12 as root.
# Only missing packages are fetched, so a second run is quick.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev qt6-charts-dev qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-wayland weston
  libqt6opengl6-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libhidapi-dev libudev-dev
  libmosquitto-dev mosquitto openssl
  fonts-dseg fonts-liberation fonts-wqy-microhei
  xvfb xauth clang-format
  clang libclang-rt-14-dev
  poppler-utils
  desktop-file-utils appstream dpkg-dev file
  time python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
