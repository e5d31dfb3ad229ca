#!/usr/bin/env bash
# Builds the program (optimised) and starts it. Reuses the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALUNE_BUILD_TESTS=OFF
cmake --build "$build" --parallel
exec "$build/src/cli/tessalune-cli" count "$@"
