#pragma once

#include <string_view>
#include <vector>

#include "game/generators/biome.h"

namespace tarnwick {

/// Names of ground tiles or idents of scenery. One that stands twice is drawn twice as often.
using Pool = std::vector<std::string_view>;

/// What a biome looks like. A region keeps to one of each list of pools.
struct BiomePools {
  std::vector<Pool> opens;
  Pool road;
  Pool trees;
  Pool tree_passable;
  std::vector<Pool> accent_passable;
  std::vector<Pool> accent_blocking;
};

/// For the forest, the dark forest or a cave, which has neither roads nor trees.
const BiomePools& pools_of(Biome biome);

}  // namespace tarnwick
