#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
# fonts-liberation2: the windows' face (the widths they were laid out with);
# libxkbcommon-dev: Qt6Gui's CMake package looks for XKB at configure time;
# lld: faster links; libfontconfig-dev: the start reads the font configuration ahead;
# qt6-translations-l10n: Qt's own texts (print dialog, context menus) in Russian;
# xvfb, openbox, libxcb1-dev: the tests on a private X desktop with a window manager.
packages=(cmake python3 ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
          libbenchmark-dev libmuparser-dev clang libclang-rt-14-dev lld libfontconfig-dev fonts-dejavu-core
          fonts-liberation2 qt6-translations-l10n xvfb openbox libxcb1-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
