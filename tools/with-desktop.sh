#!/usr/bin/env bash
# Runs a command on a private X desktop: its own Xvfb server with the openbox
# window manager, gone again when the command ends. The command's exit status
# is this script's. Used by the tests that watch windows on a real desktop
# (a window manager's activation, minimising and placing):
#   bash tools/with-desktop.sh build/tests/program_tests RealDesktopTest
# LARBEN_DESKTOP_SCREEN gives the screen's size (default 1280x1024x24).
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments]" >&2
  exit 2
fi
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-desktop: $tool is missing (bash tools/install-deps.sh installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
finish() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number once it listens.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${LARBEN_DESKTOP_SCREEN:-1280x1024x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "with-desktop: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox with its own settings folders, so no user's configuration and no
# session play a part; the command waits for it to take the screen.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!

QT_QPA_PLATFORM=xcb "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ]; then
  echo "with-desktop: openbox said:" >&2
  cat "$work/openbox.log" >&2
fi
exit "$status"
