#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and runs them; extra arguments go to the
# benchmark program (for example --benchmark_filter=Gb).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/bench"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

echo "bench: configuring $build (Release)"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIREL_BENCH=ON -DQUIREL_APP=OFF \
  -DQUIREL_TESTS=OFF >/dev/null
echo "bench: building"
cmake --build "$build" -j"$jobs" --target decode_bench
echo "bench: running (single-threaded)"
"$build/bench/decode_bench" "$@"
