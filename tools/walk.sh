#!/usr/bin/env bash
# Compares what every window shows on two builds, step by step: a walk
# over every window (tools/walk/walk.cpp), first a tour of every window,
# menu item and state a pick reveals, computing in each and picking there
# every entry of every list, then seeded random steps, is taken on the working tree, uncommitted changes included, and
# replayed on a commit before it (by default the merge base of HEAD and
# main); the first difference of each episode (one window opened … closed)
# is printed, then "walk: N actions compared in E episodes, D episodes
# differ". Exit status 0 when the builds show the same texts and pictures at
# every step, 1 when they differ.
#   bash tools/walk.sh [--base REV] [--actions N] [--seed S] [--jobs J]
#                      [--locale L] [--screen 150|200] [--same]
# --actions  actions in all (default 40000), dealt among the J walks; the
#            tour (about 26,000) is taken whole, random steps make the rest
# --seed     seed of the first walk (default 1); walk k takes seed S+k-1
# --jobs     walks run side by side, the tour's episodes dealt among them,
#            and compile jobs (default 2)
# --locale   the desktop's locale (default ru_RU.UTF-8; en_US.UTF-8 for the
#            point)
# --screen   150: a 1366×768 screen at 150 %; 200: 1920×1080 at 200 %
# --same     replays the walk on the working tree's own build instead: the
#            same log must give the same texts (the walk is deterministic)
# Both trees are built in build-walk/ (ignored by git) with the same
# Release flags through ccache: the base in a detached git worktree,
# build-walk/base-src, built in build-walk/base-src/build-walk/base; the
# working tree in build-walk/head, its tests configured for the walker's
# search of the states (kept beside it, counted against the tests' record). Both run the working tree's
# walker; the base's only replays. The logs, dumps and the walkers'
# messages stay in build-walk/run/. The comparison's own checks:
# python3 tools/walk/test_compare.py
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

base=""
actions=40000
seed=1
jobs=2
locale=ru_RU.UTF-8
screen=""
same=0
while [ $# -gt 0 ]; do
  case $1 in
    --base) base=$2; shift 2 ;;
    --actions) actions=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --locale) locale=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --same) same=1; shift ;;
    *) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
[ -n "$base" ] || base=$(git merge-base HEAD main)
base=$(git rev-parse --verify "$base^{commit}")

cache=$root/build-walk
mkdir -p "$cache"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DLARBEN_BENCH=OFF -DLARBEN_PCH=OFF
        -DLARBEN_WERROR=OFF -DLARBEN_SANITIZE=OFF)
if command -v clang++ >/dev/null; then
  common+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi

# ccache takes a unit of either tree for the same unit of the other: paths
# are written relative to the tree (CCACHE_BASEDIR), and each build folder
# lies at the same place within its tree. Precompiled headers, which hold
# the tree's absolute paths, are off.
build_tree() {
  local tree=$1 folder=$2
  shift 2
  CCACHE_BASEDIR=$tree cmake -S "$tree" -B "$folder" "${common[@]}" "$@" >"$folder.configure.log" 2>&1 \
    || { cat "$folder.configure.log"; return 1; }
  CCACHE_BASEDIR=$tree nice cmake --build "$folder" -j "$jobs" --target larben_walk >"$folder.build.log" 2>&1 \
    || { tail -n 40 "$folder.build.log"; return 1; }
}

echo "walk: building the working tree in build-walk/head"
mkdir -p "$cache/head"
# The tests are configured (not built) in it: its walker finds the states
# beyond the windows' openings through their search.
build_tree "$root" "$cache/head" -DLARBEN_WALK=ON -DBUILD_TESTING=ON
head_walk=$cache/head/tools/walk/larben_walk

if [ "$same" -eq 1 ]; then
  base_walk=$head_walk
  echo "walk: replaying on the same build"
else
  src=$cache/base-src
  echo "walk: building $(git log -1 --format='%h %s' "$base") in build-walk/base-src"
  if [ -e "$src/.git" ]; then
    git -C "$src" checkout -q --detach --force "$base"
  else
    rm -rf "$src"
    git worktree prune
    git worktree add -q --detach "$src" "$base"
  fi
  mkdir -p "$src/build-walk/base"
  build_tree "$src" "$src/build-walk/base" -DLARBEN_WALK=OFF -DLARBEN_WALK_ROOT="$root" \
    -DCMAKE_PROJECT_INCLUDE="$root/tools/walk/older_tree.cmake"
  base_walk=$src/build-walk/base/tools/walk/larben_walk
fi

run=$cache/run
rm -rf "$run"
mkdir -p "$run"
# The locale goes to the walkers alone (this shell may lack it); a walker
# that hangs (a dialog it cannot close) is stopped after half an hour.
locale_env=(timeout 1800 env "LANG=$locale" "LC_ALL=$locale")
export QT_QPA_PLATFORM=offscreen
case $screen in
  "") ;;
  150) export QT_QPA_PLATFORM=offscreen:configfile=$root/tests/support/screens/1366x768.json QT_SCALE_FACTOR=1.5 ;;
  200) export QT_QPA_PLATFORM=offscreen:configfile=$root/tests/support/screens/1920x1080.json QT_SCALE_FACTOR=2 ;;
  *) echo "walk: --screen takes 150 or 200" >&2; exit 2 ;;
esac

# The states beyond the windows' openings, found once for the build and
# locale (kept beside the walker), visited by the walks' tour.
echo "walk: finding the states of the windows"
"${locale_env[@]}" "$head_walk" states --states "$run/states" >"$run/states.err" 2>&1 \
  || { echo "walk: the search of the states failed (see build-walk/run/states.err)"; exit 1; }

# Walk k: generated on the working tree's build, replayed on the base's.
walk_part() {
  local k=$1 n=$2
  local s=$((seed + k - 1))
  "${locale_env[@]}" "$head_walk" generate --seed "$s" --actions "$n" --states "$run/states" --part "$k/$jobs" \
    --log "$run/walk-$k.log" --dump "$run/head-$k.dump" \
    2>"$run/head-$k.err" || echo "walk: the working tree's walker $k stopped (status $?, see build-walk/run/head-$k.err)"
  "${locale_env[@]}" "$base_walk" replay --log "$run/walk-$k.log" --dump "$run/base-$k.dump" \
    2>"$run/base-$k.err" || echo "walk: the base's walker $k stopped (status $?, see build-walk/run/base-$k.err)"
}

echo "walk: $actions actions in $jobs walks from seed $seed, locale $locale${screen:+, screen $screen %}"
start=$(date +%s)
pairs=()
for k in $(seq "$jobs"); do
  n=$((actions / jobs + (k <= actions % jobs ? 1 : 0)))
  walk_part "$k" "$n" &
  pairs+=("$run/base-$k.dump" "$run/head-$k.dump")
done
wait
echo "walk: the walks took $(($(date +%s) - start)) s"
grep -h "^walk: the tour" "$run"/head-*.err || true
python3 tools/walk/compare.py "${pairs[@]}"
