#!/usr/bin/env bash
# Builds the line calculator's evaluator with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs each seed (fuzz/seeds/) once and feeds it
# arbitrary text for a while.
#   bash fuzz/run.sh            (from the repository root, 30 s of processor
#                                time, 15 s on two processors)
# FUZZ_SECONDS, FUZZ_CXX and FUZZ_BUILD change the time, the compiler and the
# build folder; LARBEN_WERROR=ON (the test command) fails the build on a
# compiler warning; extra arguments go to the fuzzer.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cxx="${FUZZ_CXX:-clang++}"
seconds="${FUZZ_SECONDS:-30}"
build="${FUZZ_BUILD:-$root/build-fuzz}"

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "fuzz: $cxx not found" >&2
    exit 1
fi

# QtCore: pkg-config where it knows Qt, otherwise Qt's own query tool.
if pkg-config --exists Qt6Core 2>/dev/null; then
    read -r -a qt_cflags <<<"$(pkg-config --cflags Qt6Core)"
    read -r -a qt_libs <<<"$(pkg-config --libs Qt6Core)"
else
    qtpaths=""
    for tool in qtpaths6 qtpaths qmake6; do
        if command -v "$tool" >/dev/null 2>&1; then qtpaths="$tool"; break; fi
    done
    if [ -z "$qtpaths" ]; then
        echo "fuzz: QtCore not found (no pkg-config entry, no qtpaths6 or qmake6)" >&2
        exit 1
    fi
    headers="$("$qtpaths" -query QT_INSTALL_HEADERS)"
    libs="$("$qtpaths" -query QT_INSTALL_LIBS)"
    qt_cflags=(-I"$headers" -I"$headers/QtCore" -DQT_CORE_LIB)
    qt_libs=(-L"$libs" -Wl,-rpath,"$libs" -lQt6Core)
fi

# The fuzz target and the sources it relies on: the source beside each of
# the project's headers it includes, and beside theirs in turn (the
# evaluator, the number text, the rounding); no window or widget helper.
sources=("$root/fuzz/linecalc_fuzz.cpp")
for ((i = 0; i < ${#sources[@]}; i++)); do
    while read -r header; do
        src="$root/${header%.h}.cpp"
        case "$src" in
            *_window.cpp|*_ui.cpp) continue ;;
        esac
        [ -f "$src" ] || continue
        case " ${sources[*]} " in
            *" $src "*) ;;
            *) sources+=("$src") ;;
        esac
    done < <(sed -nE 's/^#include "([a-z_]+\/[a-z_]+\.h)".*/\1/p' "${sources[$i]}" "${sources[$i]%.cpp}.h" 2>/dev/null)
done

# Qt's headers as system headers: their warnings are not ours.
qt_cflags=("${qt_cflags[@]/#-I/-isystem}")

mkdir -p "$build/corpus" "$build/objects"
echo "fuzz: building $build/linecalc_fuzz"
# Each source compiled apart, as many at once as there are processors, then
# linked together.
flags=(-std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -Wall -Wextra)
if [ "${LARBEN_WERROR:-OFF}" = ON ]; then
    flags+=(-Werror)
fi
# ccache in front of the compiler where it is installed (CCACHE_DISABLE=1
# compiles afresh).
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(ccache)
fi
objects=()
for src in "${sources[@]}"; do
    rel="${src#"$root"/}"
    objects+=("$build/objects/${rel//\//_}.o")
done
for i in "${!sources[@]}"; do
    printf '%s\0%s\0' "${sources[$i]}" "${objects[$i]}"
done | xargs -0 -n 2 -P "$(nproc)" bash -c 'n=$#; args=("$@")
    "$0" "${args[@]:0:n-2}" -c "${args[n-2]}" -o "${args[n-1]}"' "${launcher[@]}" "$cxx" "${flags[@]}" -I"$root" "${qt_cflags[@]}"
"$cxx" "${flags[@]}" "${objects[@]}" "${qt_libs[@]}" -o "$build/linecalc_fuzz"

cd "$build"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Every seed once in the fuzzer's own process first. The fork mode below
# leaves out of the corpus it merges an input that crashes or hangs, so it
# would pass over a seed that does; given files, the fuzzer runs each once
# and fails on a crash, a hang (over -timeout) or a leak.
seeds=("$root"/fuzz/seeds/*)
echo "fuzz: running each of the ${#seeds[@]} seeds once"
./linecalc_fuzz -timeout=10 -rss_limit_mb=2048 "${seeds[@]}"

# The fuzzing time is spread over two processes where there are two
# processors (libFuzzer's fork mode, which merges what each finds into the
# corpus): the same fuzzing in half the time.
workers=$(( $(nproc) > 1 ? 2 : 1 ))
echo "fuzz: running for ${seconds} s of processor time, ${workers} at once"
./linecalc_fuzz -fork="$workers" -max_total_time="$(( (seconds + workers - 1) / workers ))" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -dict="$root/fuzz/linecalc.dict" -print_final_stats=1 "$@" corpus "$root/fuzz/seeds"
