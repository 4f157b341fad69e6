#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
# fonts-liberation2: the windows' face (the widths they were laid out with);
# libxkbcommon-dev: Qt6Gui's CMake package looks for XKB at configure time;
# lld: faster links; libfontconfig-dev: the start reads the font configuration ahead;
# qt6-translations-l10n: Qt's own texts (print dialog, context menus) in Russian;
# xvfb, openbox, libxcb1-dev: the tests on a private X desktop with a window manager; libx11-dev: the
# start-up bench's window watcher (bench/mapwait.cpp);
# locales: the tests run with the C library's Russian locale, as the program does on a Russian desktop;
# ccache: a build repeated on one machine takes its units from the cache.
packages=(cmake python3 ninja-build ccache g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
          libbenchmark-dev libmuparser-dev clang lld libfontconfig-dev fonts-dejavu-core
          fonts-liberation2 qt6-translations-l10n xvfb openbox libxcb1-dev libx11-dev locales)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
updated=0
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$updated" -eq 0 ]; then
    $SUDO apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
}
install_missing "${packages[@]}"

# The sanitizers' and libFuzzer's runtime of the clang installed above: the
# package clang depends on the versioned compiler clang-N (clang-14 on Debian
# 12), whose runtime is libclang-rt-N-dev.
clang_major=$(dpkg-query -W -f='${Depends}' clang | sed -nE 's/^clang-([0-9]+)([ ,].*)?$/\1/p')
if [ -z "$clang_major" ]; then
  echo "install-deps: no versioned compiler among the dependencies of clang" >&2
  exit 1
fi
install_missing "libclang-rt-${clang_major}-dev"

# The Russian locale of the C library (a decimal comma from printf), which
# the tests set as a Russian desktop does.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  $SUDO sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
