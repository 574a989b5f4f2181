#!/usr/bin/env bash
# Resizes the real window, then clicks through it from the main menu into the saved game, saves, and tells the game to
# stop, as the desktop does when the player logs out. Run it under an X server of its own.
# Usage: window.sh PROGRAM DATA_FOLDER
set -euo pipefail
log=$(mktemp)
SDL_AUDIODRIVER=dummy "$1" --data-dir "$2" --size 1280x800 >"$log" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm "$log"' EXIT

# Does the deed again and again until the game's console shows the text.
until_logged() {
  local text=$1
  shift
  for _ in $(seq 120); do
    "$@"
    sleep 0.5
    if grep -q "$text" "$log"; then return; fi
  done
  tail "$log"
  echo "The game never logged: $text"
  exit 1
}

window=$(timeout 60 xdotool search --sync --name Tarnwick | head -n 1)
# Made taller and narrower, the window lays the menu out again in its middle.
xdotool windowsize --sync "$window" 900 1000
until_logged "Loading game from" xdotool mousemove --window "$window" 450 590 click 1
until_logged "Running action save" xdotool windowfocus "$window" key s
until_logged "Save Status: Done!" true

# Told to stop, the game saves once more and goes by itself, within a few seconds, leaving a whole save behind.
kill "$game"
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
  echo "The game was still running 10 seconds after it was told to stop"
  exit 1
fi
wait "$game"
grep -q "Saving game at the end" "$log" || { tail "$log"; echo "The game did not save as it ended"; exit 1; }
if ls -A "$2/game" | grep -E '_temp[.]save|^[.]writing|^moves[.]save'; then
  echo "The save at the end was left unfinished"
  exit 1
fi
