#!/bin/sh
# Each file of the saved game and world runs in a stock Lua 5.1 with an empty environment, as the save format promises.
# Usage: read_saves.sh LUA DATA_FOLDER
set -eu
lua=$1
count=0
for file in "$2"/*.lua "$2"/*.save "$2"/game/*.save "$2"/game/*.lua "$2"/world/*.save "$2"/world/*.lua; do
  [ -e "$file" ] || continue
  # The minimap keeps its state in a form of its own, and the list of moves that finishes a save is a plain list.
  case $(basename "$file") in minimap.save | moves.save) continue ;; esac
  SAVED_FILE=$file "$lua" -e 'setfenv(assert(loadfile(os.getenv("SAVED_FILE"))), {})()' ||
    { echo "$file does not read as Lua" >&2; exit 1; }
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no saved files in $2" >&2; exit 1; }
echo "$count files read"
