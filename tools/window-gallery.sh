#!/usr/bin/env bash
# Saves a picture of every window built so far, to look at each beside its
# layout: every window of the registry, the main window with each of its
# menus open, and the input-error message. Runs on a private virtual X
# server (Xvfb), so it needs no desktop.
#   bash tools/window-gallery.sh [folder]     (default: gallery/)
# BUILD_DIR names the build folder (default: build); window_shot is built
# there when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-gallery}
build=${BUILD_DIR:-build}

if ! command -v Xvfb >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq xvfb
fi

shot="$build/bench/window_shot"
if [ ! -x "$shot" ]; then
  bash tools/install-deps.sh
  [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLARBEN_BENCH=ON
  cmake --build "$build" --target window_shot
fi

# The first display number without a server or a stale lock.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

mkdir -p "$out"
count=0
while IFS= read -r window; do
  "$shot" "$window" "$out/$window.png"
  count=$((count + 1))
done < <("$shot" --list)

menu=0
while "$shot" --menu "$menu" "$out/Форма1-menu-$menu.png" 2>/dev/null; do
  menu=$((menu + 1))
done

"$shot" --message "$out/message-input-error.png"
echo "$count windows, $menu menus and one message in $out/"
