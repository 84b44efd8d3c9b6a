#!/usr/bin/env bash
# Builds the .deb from a configured and built tree (default build/ci) and checks it: the
# desktop entry and metainfo validate, and the package holds the programs, the desktop entry,
# the icon, the metainfo, the manual pages and the udev rules, and depends on the Qt
# libraries, the platform plugins, the fonts and libmosquitto (opened at run time, so not found
# by dpkg-shlibdeps).
#   bash scripts/check-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}

fail() { printf 'check-deb: FAILED: %s\n' "$*" >&2; exit 1; }

desktop-file-validate data/io.github.qx740.desktop || fail "desktop entry does not validate"
appstreamcli validate --no-net data/io.github.qx740.metainfo.xml >/dev/null ||
  fail "metainfo does not validate"

rm -f "$build"/package/qx740_*.deb
(cd "$build" && cpack -G DEB -B package >/dev/null)
deb=$(ls "$build"/package/qx740_*.deb)

info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')

want=(
  ./usr/bin/qx740 ./usr/bin/qx740-cli ./usr/bin/qx740-sim
  ./usr/share/applications/io.github.qx740.desktop
  ./usr/share/icons/hicolor/scalable/apps/io.github.qx740.svg
  ./usr/share/metainfo/io.github.qx740.metainfo.xml
  ./usr/share/man/man1/qx740-cli.1 ./usr/share/man/man1/qx740-sim.1
)
for rule in udev/*.rules; do
  [ -e "$rule" ] && want+=("./usr/lib/udev/rules.d/$(basename "$rule")")
done
for f in "${want[@]}"; do
  grep -qxF "$f" <<<"$contents" || fail "$deb lacks $f"
done

depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for d in libqt6core6 libqt6widgets6 libqt6serialport6 libqt6charts6 libmosquitto1 qt6-qpa-plugins \
  qt6-wayland qt6-translations-l10n fonts-dseg fonts-liberation; do
  grep -qw -- "$d" <<<"$depends" || fail "$deb does not depend on $d (Depends: $depends)"
done
printf 'check-deb: %s holds %d files and depends on: %s\n' "$deb" "$(grep -c '[^/]$' <<<"$contents")" "$depends"
