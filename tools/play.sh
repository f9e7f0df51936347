#!/usr/bin/env bash
# Sets up, builds the release game and starts it: in a window when a display is there,
# otherwise the bot plays headless runs, prints a JSON line for each, and ends with a
# screenshot of the last frame.
# Extra arguments go to the game (see: build/release/knuckleroad --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target knuckleroad
game=build/release/knuckleroad
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # No arguments: the game's own start, the splash and then the main menu.
  exec "$game" "$@"
fi
echo "play: no display found; the bot plays three runs of the endless road"
if [ $# -eq 0 ]; then
  set -- --runs 3 --screenshot knuckleroad-play.png
fi
exec "$game" --autoplay "$@"
