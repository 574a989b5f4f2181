/*
 * Sets up the blank grids of one world attempt and answers questions about single cells from them.
 */
#include "game/generators/forest/forest.h"

#include "game/base/game.h"
#include "host/growers/cell_codes.h"

namespace tarnwick {

Forest::Forest(Game& owner, Size size)
    : game{owner},
      random{owner.random},
      map{size},
      meta{size},
      hmap{size},
      dmap{size},
      biome{size},
      stream_sound{size},
      shore_sound{size},
      feature_map{size} {}

bool Forest::all_unclaimed(Rect rect) const {
  for (const Point cell : rect) {
    if (is_feature(cell)) return false;
  }
  return true;
}

// Every code but the two kinds of water counts as dry, cave floor included.
bool Forest::is_dry(Point cell) const {
  const int code = map.at(cell);
  return code != cells::WATER_SHALLOW && code != cells::WATER_DEEP;
}

// The cave code is tested first, so the biome grid has no say there.
Biome Forest::biome_name(Point cell) const {
  if (map.at(cell) == cells::CAVE) return Biome::Cave;
  return biome[cell] < dark_forest_biome ? Biome::Forest : Biome::DarkForest;
}

}  // namespace tarnwick
