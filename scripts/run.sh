#!/usr/bin/env bash
# Builds the desktop program (optimised) and starts it. Reuses the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALUNE_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display to open the window on (DISPLAY is not set); run it on a desktop, or under a virtual one with: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec "$build/src/app/tessalune" "$@"
