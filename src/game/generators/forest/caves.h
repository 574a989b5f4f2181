#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Digs a cave into the generation maps in each underground area that is large enough. Answers the other areas.
std::vector<Rect> make_caves(Forest& forest, const std::vector<Rect>& areas);

void put_cave_buildings(Forest& forest);

}  // namespace tarnwick
