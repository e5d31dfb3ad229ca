#!/usr/bin/env bash
# The parts benchmark: a count of about 25 s on one thread (bench/parts),
# against the same count cut into 16 parts run by GNU parallel, 2 at a time.
# Prints the one-thread time, the parts' times added (goal: at most 1.1
# times the one-thread time) and the wall time of the parts (goal: at least
# 1.8 times faster than one thread). Builds the program optimised first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/release-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALUNE_BUILD_BENCHMARKS=ON > /dev/null
cmake --build "$build" --parallel "$(nproc)" --target tessalune-cli
cli=$PWD/$build/src/cli/tessalune-cli
board=bench/parts/sixteen-heptiamonds.board
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { date +%s.%N; }
start=$(seconds)
"$cli" count "$board" --threads 1 --quiet
one=$(awk -v a="$(seconds)" -v b="$start" 'BEGIN { print a - b }')
start=$(seconds)
scripts/count-parts.sh --cli "$cli" --dir "$work/parts" "$board" 16 --jobs 2
wall=$(awk -v a="$(seconds)" -v b="$start" 'BEGIN { print a - b }')
added=$(sed 's/.*"seconds":\([0-9.e+-]*\).*/\1/' "$work/parts"/part-*.json | awk '{ s += $1 } END { print s }')
awk -v one="$one" -v added="$added" -v wall="$wall" 'BEGIN {
  printf "one thread %.2f s; 16 parts added %.2f s (%.2f times); 16 parts, 2 jobs: %.2f s (%.2f times faster)\n",
    one, added, added / one, wall, one / wall }'
