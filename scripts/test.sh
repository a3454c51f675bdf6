#!/usr/bin/env bash
# Installs what is missing, builds Quirel with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test; runs them again in a Release build, where timing differs, and the core
# tests under ThreadSanitizer; then runs each fuzz target for a short while.
# Usage: scripts/test.sh   (FUZZ_SECONDS=0 skips the fuzzing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/asan"
fuzz_build="$top/build/fuzz"
jobs=$(nproc)

"$top/scripts/install-deps.sh"

echo "test: configuring $build (Debug, ASan + UBSan)"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUIREL_SANITIZE=ON >/dev/null
echo "test: building"
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
echo "test: running the tests"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

release_build="$top/build/release-tests"
echo "test: building and running the tests in a Release build ($release_build)"
cmake -S "$top" -B "$release_build" -DCMAKE_BUILD_TYPE=Release -DQUIREL_TESTS=ON >/dev/null
cmake --build "$release_build" -j"$jobs"
ctest --test-dir "$release_build" --output-on-failure -j"$jobs" --timeout 300

tsan_build="$top/build/tsan"
echo "test: building and running the core tests under ThreadSanitizer ($tsan_build)"
cmake -S "$top" -B "$tsan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIREL_TSAN=ON -DQUIREL_APP=OFF >/dev/null
cmake --build "$tsan_build" -j"$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$tsan_build" --output-on-failure -j"$jobs" --timeout 600

fuzz_seconds=${FUZZ_SECONDS:-30}
if [[ "$fuzz_seconds" -gt 0 && -d "$top/fuzz" ]] && ls "$top"/fuzz/*.cpp >/dev/null 2>&1; then
  echo "test: building the fuzz targets with clang"
  CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIREL_FUZZ=ON -DQUIREL_APP=OFF -DQUIREL_TESTS=OFF >/dev/null
  cmake --build "$fuzz_build" -j"$jobs"
  for target in "$fuzz_build"/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    name=$(basename "$target")
    corpus="$fuzz_build/corpus/$name"
    mkdir -p "$corpus"
    echo "test: fuzzing $name for ${fuzz_seconds}s"
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "$top/fuzz/seeds/${name#fuzz_}" 2>&1 | tail -n 4
  done
fi
echo "test: done"
