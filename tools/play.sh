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
  # No arguments: the game's own start, the splash and then the main menu. Exit 7 is
  # the game finding no display that answers (a stale DISPLAY): the bot plays instead.
  code=0
  "$game" "$@" || code=$?
  if [ "$code" -ne 7 ]; then exit "$code"; fi
  echo "play: the display does not answer; the bot plays three runs of the endless road"
else
  echo "play: no display found; the bot plays three runs of the endless road"
fi
if [ $# -eq 0 ]; then
  set -- --runs 3 --screenshot knuckleroad-play.png
fi
exec "$game" --autoplay "$@"
