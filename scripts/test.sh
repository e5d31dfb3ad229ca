#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test through CTest; then the core's tests (the searches on
# threads among them) with ThreadSanitizer. Reuses the build directories when
# they exist.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTESSALUNE_SANITIZE=ON \
  -DTESSALUNE_BUILD_TESTS=ON -DTESSALUNE_BUILD_BENCHMARKS=ON
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900

threads=build/sanitize-threads
cmake -S . -B "$threads" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALUNE_SANITIZE_THREADS=ON \
  -DTESSALUNE_BUILD_TESTS=ON -DTESSALUNE_BUILD_DESKTOP=OFF
cmake --build "$threads" --parallel "$(nproc)" --target tessalune_core_tests
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/tessalune_core_tests" --gtest_brief=1
