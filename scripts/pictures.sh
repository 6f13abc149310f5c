#!/usr/bin/env bash
# Renders the game's fixed set of views to PNG files: the menu, the shop with
# customers, the street, the street at night, the decoration shop's page and
# the decoration stalls.
#   scripts/pictures.sh [DIR]   (default: build/pictures)
# Needs no display: the pictures are drawn on the offscreen driver.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/pictures}"
mkdir -p "$out"
bash scripts/setup.sh release >/dev/null
game=build/release/app/lapakria
views=scripts/pictures
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

shot() {   # name, then the game's flags
  local name="$1"; shift
  rm -rf "$data/$name"
  "$game" --data-dir "$data/$name" --screenshot "$out/$name.png" "$@" | tail -n 1
}
shot menu --script "$views/menu.txt" --seconds 0
shot shop --seed 2 --autoplay --script "$views/shop.txt" --seconds 0
shot street --script "$views/street.txt" --seconds 0
shot night --script "$views/night.txt" --seconds 0
shot decor_page --script "$views/decor_page.txt" --seconds 0
shot stalls --script "$views/stalls.txt" --seconds 0
