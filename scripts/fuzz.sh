#!/usr/bin/env bash
# Builds the board file fuzzer with clang (in build/fuzz) and runs it for the
# given number of seconds (default 60) on a copy of the seed corpus in
# fuzz/corpus. Inputs that crash it are left in build/fuzz/ as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
seconds=${1:-60}
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALUNE_SANITIZE=ON \
  -DTESSALUNE_BUILD_FUZZERS=ON -DTESSALUNE_BUILD_TESTS=OFF -DTESSALUNE_BUILD_DESKTOP=OFF
cmake --build "$build" --parallel "$(nproc)" --target tessalune_board_file_fuzzer
corpus="$build/corpus"
mkdir -p "$corpus"
cp fuzz/corpus/* "$corpus/"
cd "$build"
./fuzz/tessalune_board_file_fuzzer -max_total_time="$seconds" -max_len=70000 corpus
