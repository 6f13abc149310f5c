#!/usr/bin/env bash
# Installs the Debian packages the project needs (quietly, only what is
# missing) and configures and builds one build tree.
#   scripts/setup.sh release   -> build/release (the game, benchmarks)
#   scripts/setup.sh test      -> build/test    (AddressSanitizer + UBSan)
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libgl1-mesa-dri libegl-dev libegl1-mesa-dev libepoxy-dev
  libimgui-dev libstb-dev libbullet-dev librecast-dev
  nlohmann-json3-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

jobs="$(nproc 2>/dev/null || echo 2)"
case "$kind" in
  release)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DLAPAK_TESTS=OFF >/dev/null
    cmake --build build/release -j "$jobs"
    ;;
  test)
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DLAPAK_SANITIZE=ON -DLAPAK_BENCH=OFF >/dev/null
    cmake --build build/test -j "$jobs"
    ;;
  *)
    echo "setup: unknown build kind '$kind' (release or test)" >&2
    exit 2
    ;;
esac
