#!/usr/bin/env bash
# Resizes the real window, then clicks through it from the main menu into the saved game. Run it under an X server of
# its own.
# Usage: window.sh PROGRAM DATA_FOLDER
set -euo pipefail
log=$(mktemp)
SDL_AUDIODRIVER=dummy "$1" --data-dir "$2" --size 1280x800 >"$log" &
game=$!
trap 'kill "$game"; rm "$log"' EXIT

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
