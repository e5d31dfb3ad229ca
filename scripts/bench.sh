#!/usr/bin/env bash
# Builds the benchmarks optimised (in build/release-bench) and runs each of
# them. Arguments go to every benchmark program, for example
# --benchmark_repetitions=3 or --benchmark_filter=/6.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/release-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALUNE_BUILD_BENCHMARKS=ON
cmake --build "$build" --parallel "$(nproc)"
for program in "$build"/bench/tessalune_bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
