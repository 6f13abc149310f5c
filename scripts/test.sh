#!/usr/bin/env bash
# Builds the test tree (AddressSanitizer + UBSan, warnings on) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd build/test
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
