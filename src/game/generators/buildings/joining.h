#pragma once

#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "util/grid.h"

namespace tarnwick {

/// Cuts doors into a building's map until all of it is one area, and widens some into double doors and open passages.
/// Answers the map's cells where it cut, or nothing when areas remain that no door can join.
std::optional<std::vector<Point>> connect_dungeon_regions(Game& game, Grid<int>& map);

}  // namespace tarnwick
