#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the unit and
# window tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DLARBEN_BENCH=ON
cmake --build build -j "$jobs"
logs=$(mktemp -d)
ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs" | tee "$logs/plain.log"

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the run.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLARBEN_SANITIZE=ON -DLARBEN_BENCH=OFF -DBUILD_TESTING=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
  ctest --test-dir build-asan --no-tests=error --output-on-failure -j "$jobs" | tee "$logs/asan.log"

# The line calculator's evaluator under libFuzzer for about 30 seconds: no
# input may crash, hang or leak.
bash fuzz/run.sh

# One closing line over both test runs.
passed=0
failed=0
for log in "$logs"/*.log; do
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done
echo "tests: $passed passed, $failed failed"
