#!/usr/bin/env bash
# Builds everything once with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ and runs every test there (any sanitizer report fails its
# test), then the line calculator's evaluator under libFuzzer. Ends with the
# time of each phase and one line "tests: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Wall and processor time (user + system, of every process the phase
# started) of each phase, printed at the end.
report=()
times_file=$(mktemp)
children_cpu=0
read_children_cpu() {
  # `times` must run in this shell (a subshell would not see its children);
  # its second line holds the children's user and system time.
  times >"$times_file"
  children_cpu=$(awk 'NR == 2 { total = 0
    for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); total += p[1] * 60 + p[2] }
    printf "%.1f", total }' "$times_file")
}
phase() {
  local name=$1
  shift
  local start end cpu_start cpu_end status=0
  start=$(date +%s.%N)
  read_children_cpu
  cpu_start=$children_cpu
  "$@" || status=$?
  end=$(date +%s.%N)
  read_children_cpu
  cpu_end=$children_cpu
  report+=("$(awk -v n="$name" -v s="$start" -v e="$end" -v c0="$cpu_start" -v c1="$cpu_end" \
    'BEGIN { printf "  %-10s %7.1f s wall %8.1f s processor", n, e - s, c1 - c0 }')")
  return $status
}
# What the build compiled (build-asan/.ninja_log: the steps this build ran,
# each with its wall time) and what the tests took (CTest's lines): the
# number of compiled units and the ten longest of each, so that a change
# that doubles either shows in its own output. A merged unit is followed by
# the files it compiles together (build-asan/merged-units.txt, which the
# configure step writes with every unit's files).
ninja_log=build-asan/.ninja_log
merged_units=build-asan/merged-units.txt
log_start=0
build_costs() {
  [ -f "$ninja_log" ] || return 0
  local size
  size=$(stat -c %s "$ninja_log")
  # A log Ninja compacted is read whole.
  [ "$size" -ge "$log_start" ] || log_start=0
  tail -c +"$((log_start + 1))" "$ninja_log" | awk -F '\t' '
    !/^#/ && $4 ~ /\.(o|gch)$/ { ms[$4] = $2 - $1 }
    END {
      n = 0; total = 0
      for (u in ms) { n++; total += ms[u] }
      printf "compiled units: %d (%.1f s of compiling, summed)\n", n, total / 1000
      print "ten longest units (wall seconds; a merged unit with its files, all units in merged-units.txt):"
      fflush()
      sort = "sort -rn | head -n 10"
      for (u in ms) printf "%10.1f  %s\n", ms[u] / 1000, u | sort
      close(sort)
    }' | awk -v units="$merged_units" '
    BEGIN {
      while ((getline line < units) > 0) {
        if (line ~ /^#/)
          continue
        if (line ~ /^ /) {
          sub(/^ +/, "", line)
          files[unit] = files[unit] (files[unit] == "" ? "" : ", ") line
        } else
          unit = line
      }
    }
    { print }
    $2 in files { printf "%12s= %s\n", "", files[$2] }'
}
test_costs() {
  [ -s "$log" ] || return 0
  echo "ten longest tests (wall seconds):"
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" \
    | sort -rn | head -n 10 | awk '{ printf "%10.1f  %s\n", $1, $2 }'
  # What each entry took of the processors (tools/entry-time.sh), the figure
  # an entry's COST in tests/CMakeLists.txt is renewed from.
  if compgen -G "$entry_times/*" >/dev/null; then
    echo "ten costliest tests (processor seconds, the COST of tests/CMakeLists.txt):"
    cat "$entry_times"/* | sort -rn | head -n 10 | awk '{ printf "%10.1f  %s\n", $1, $2 }'
  fi
}
log=$(mktemp)
entry_times=$(mktemp -d)
export LARBEN_ENTRY_TIMES=$entry_times
print_report() {
  build_costs || true
  test_costs || true
  echo "phase times (wall, and processor time summed over cores):"
  printf '%s\n' "${report[@]}"
}
trap print_report EXIT

# -O0: unoptimised, the instrumented code compiles in about two thirds of
# the processor time -O1 takes (the program's own units in less than half),
# while the tests, whose time goes mostly into Qt's own optimised libraries,
# take about a twentieth longer. -g1 (line tables) is enough for the
# sanitizers' stack traces and much cheaper than full debug information.
# LARBEN_WERROR: a compiler warning fails the build (the fuzzer's too).
export LARBEN_WERROR=ON
# Clang compiles this build, sanitizers and all, in about half the
# processor time GCC takes (the tests' units in less than half), and it is
# the compiler the fuzzing phase needs anyway. A build folder configured
# with another compiler is configured afresh.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
  rm -rf build-asan/CMakeCache.txt build-asan/CMakeFiles
fi
phase configure cmake -S . -B build-asan -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" \
  -DLARBEN_SANITIZE=ON -DLARBEN_BENCH=ON -DBUILD_TESTING=ON -DLARBEN_WERROR=ON
[ -f "$ninja_log" ] && log_start=$(stat -c %s "$ninja_log")
phase build cmake --build build-asan -j "$jobs"

# The tree's own checks (tools/check-tree.py, each rule in the README's
# section "The tree checks"): paths named in comments exist, no include
# crosses subjects, every list and option is wired once and read as an
# entry only through the shared readers, no identifier holds a Cyrillic
# letter, no figure or solid reads an input or writes a row by number and
# no window or engine chooses by a list's position, no picture is given a
# size of pixels written out, every window source is rebuilt when its form
# changes, and every source and header compiles on its own: with Clang, and
# with GCC optimised as the program's build is (-O2, NDEBUG), every warning
# an error (only those not seen to compile since they last changed, see
# tools/compiled-alone.txt).
tree_status=0
phase tree python3 tools/check-tree.py --build build-asan --jobs "$jobs" paths includes lists identifiers solvers pictures forms alone \
  || tree_status=$?

tests_status=0
# intercept_tls_get_addr=0: in some test processes LeakSanitizer's own record
# of the dynamic thread storage of libraries loaded at run time holds a stale
# address, and its tracer crashes at exit ("Tracer caught signal 11") before
# it looks for leaks; without that record leaks are still looked for.
# allocator_release_to_os_interval_ms=-1: the allocator keeps the memory a
# test freed instead of handing it back to the system every few seconds; the
# window tests free and take again the same large blocks (a window's pictures
# and its drawing surface at every opening), and giving them back cost a
# sixth of their processor time.
# malloc_context_size=2: each allocation and release keeps the two frames of
# its place (the allocating function and its caller), not thirty. Qt's
# libraries keep no frame pointers, so past a frame in Qt the rest of the
# thirty were stray values: in one window test over a million and a half
# different stacks, against six thousand with two frames, and recording them
# took a fifth of the window tests' processor time. A report still names the
# place of the allocation; run the test again with malloc_context_size=30
# for the longer, partly stray, stack.
# max_free_fill_size=4096:free_fill_byte=190: the first 4 KiB of every block
# freed are overwritten with 0xbe. Qt's own code is not instrumented, so a
# read there of a freed window (a check that goes on with a window its step
# closed) is not reported; with the block overwritten, the pointers it reads
# lead nowhere and the test crashes, instead of being judged on the old
# window the freed memory still held.
# CTest's resources: a slot a processor for the entries that compute, and
# three for the entries on a private desktop, which mostly wait for its
# window manager (tests/CMakeLists.txt).
resources=$(mktemp)
printf '{"version":{"major":1,"minor":0},"local":[{"processors":[{"id":"0","slots":%d}],"desktops":[{"id":"0","slots":3}]}]}\n' \
  "$jobs" >"$resources"
run_tests() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1:intercept_tls_get_addr=0:allocator_release_to_os_interval_ms=-1:malloc_context_size=2:max_free_fill_size=4096:free_fill_byte=190 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-asan --no-tests=error --output-on-failure --resource-spec-file "$resources" \
      -j "$((jobs + 3))" | tee "$log"
}
phase tests run_tests || tests_status=$?
rm -f "$resources"

# The line calculator's evaluator under libFuzzer: each seed once, then 30
# processor-seconds of fuzzing (15 s on two processors); no input may crash,
# hang or leak.
fuzz_status=0
phase fuzzing bash fuzz/run.sh || fuzz_status=$?

print_report
trap - EXIT
rm -rf "$entry_times"
line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
if [ -n "$line" ]; then
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  failed=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
else
  total=0
  failed=0
  tests_status=1
fi
echo "tests: $((total - failed)) passed, $failed failed"
[ "$tests_status" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$fuzz_status" -eq 0 ] && [ "$tree_status" -eq 0 ]
