#!/bin/sh
# A new game killed while it wrote its save left that folder half written beside the saved game. The game is taken up
# as it was saved, and once the menu is up nothing is left beside it.
# Usage: leftovers.sh DRIVER DATA_FOLDER
set -eu
drive=$1
data=$2
mkdir "$data/game_new"
cp "$data/game/world.save" "$data/game_new/"
head -c 4096 "$data/game/base.save" >"$data/game_new/.writing-4242-1"
printf 'tap Continue Game\ndid load\n' | "$drive" --data-dir "$data" -
left=$(cd "$data" && echo game*)
[ "$left" = game ] || { echo "beside the saved game: $left" >&2; exit 1; }
