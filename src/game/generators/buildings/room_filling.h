#pragma once

#include <vector>

#include "game/generators/buildings/portals.h"

namespace tarnwick {

/// Gives each room a template that has doors where the room needs them, or else bare walls, and draws it into the
/// building's map, whose first cell is at `origin`.
void fill_rooms(Game& game, std::vector<RoomRect>& rooms, Grid<int>& map, Point origin);

}  // namespace tarnwick
