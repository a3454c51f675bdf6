#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and runs each of them; extra arguments go
# to every benchmark program (for example --benchmark_filter=Gb).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/bench"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

echo "bench: configuring $build (Release)"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIREL_BENCH=ON -DQUIREL_TESTS=OFF >/dev/null
echo "bench: building"
cmake --build "$build" -j"$jobs"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for program in "$build"/bench/*_bench; do
  program=$(basename "$program")
  echo "bench: running $program (single-threaded)"
  "$build/bench/$program" "$@"
done
