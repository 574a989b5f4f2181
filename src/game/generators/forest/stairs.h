#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Takes the doors out of an enclosed building's exits, and answers those places, shuffled.
std::vector<ExitLocation> locations_in_dungeon_for_stairs(Game& game, const Building& building);

// These two add a staircase to the place's `stairs` and answer it. It leads nowhere until it is linked.

/// Iron stairs, on one of the building's open places.
EntityRef place_wall_stairs(Game& game, Building& building, Climb dir);
/// A stair template in the region's largest unclaimed rect, or a crypt gate when it has none.
EntityRef place_stair_connection(Forest& forest, Region& region, Climb dir);

/// A staircase, and the part of the world that the minimap shows while the party is at that end.
struct StairEnd {
  EntityRef stairs;
  Rect zone;
};

void assign_dungeon_stairs(const StairEnd& upper, const StairEnd& lower);

/// Notes which rooms hold one of the staircases that the building has so far.
void assign_stairs_to_rooms(Building& building);

}  // namespace tarnwick
