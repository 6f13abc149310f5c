#!/usr/bin/env bash
# Builds the game and starts it; flags are passed to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release
exec ./build/release/app/lapakria "$@"
