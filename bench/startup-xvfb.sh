#!/usr/bin/env bash
# The start-up as a user sees it: the program against an empty Qt window and
# the same window holding one label (the least any window with text pays for
# fonts), on one private Xvfb display, runs interleaved. Prints the medians of
# the milliseconds from the start to the first top-level window mapped and of
# the resident memory a second later, and the program's ratios to the two.
#   bash bench/startup-xvfb.sh <build folder> [runs]     e.g. build-release 15
# Takes the build's app/larben, bench/startup_bare (the reference windows,
# Qt Widgets only) and bench/mapwait (the watcher; built where the X11
# headers are installed); needs Xvfb (tools/install-deps.sh installs both).
set -eu
build=$(readlink -f "$1")
runs=${2:-15}
prog=$build/app/larben
bare=$build/bench/startup_bare
mapwait=$build/bench/mapwait
for f in "$prog" "$bare" "$mapwait"; do
  [ -x "$f" ] || { echo "startup-xvfb: $f is not built (configure with -DLARBEN_BENCH=ON)" >&2; exit 2; }
done
work=$(mktemp -d)
xv=
trap 'if [ -n "$xv" ]; then kill "$xv" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
# Xvfb picks a free display number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1600x1200x24 3>"$work/display" >/dev/null 2>&1 &
xv=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "startup-xvfb: Xvfb did not start" >&2; exit 2; }
export DISPLAY=:$(head -n 1 "$work/display") HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A fresh folder: no settings file of an earlier run beside the program.
mkdir "$work/app"
cp "$prog" "$work/app/"
exe=$work/app/$(basename "$prog")
bt=() br=() lt=() lr=() pt=() pr=()
for _ in $(seq "$runs"); do
  read -r t r < <("$mapwait" "$bare" bare stay); bt+=("$t"); br+=("$r")
  read -r t r < <("$mapwait" "$bare" label stay); lt+=("$t"); lr+=("$r")
  read -r t r < <(env LANG=ru_RU.UTF-8 "$mapwait" "$exe"); pt+=("$t"); pr+=("$r")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
awk -v b="$(median "${bt[@]}")" -v bm="$(median "${br[@]}")" -v l="$(median "${lt[@]}")" \
  -v lm="$(median "${lr[@]}")" -v p="$(median "${pt[@]}")" -v pm="$(median "${pr[@]}")" -v n="$runs" 'BEGIN {
  printf "first window: empty Qt window %.1f ms, program %.1f ms, ratio %.2f (median of %d)\n", b, p, p / b, n
  printf "memory after 1 s: empty Qt window %.1f MB, program %.1f MB, ratio %.2f\n", bm / 1024, pm / 1024, pm / bm
  printf "against one label: window with one label %.1f ms, %.1f MB; program ratio %.2f time, %.2f memory\n",
    l, lm / 1024, p / l, pm / lm }'
