#pragma once

#include <optional>
#include <vector>

#include "game/generators/buildings/building.h"

namespace tarnwick {

struct BuildingPaths {
  /// In the order of the rects that were given, with their marks and their doors.
  std::vector<BuildingRoom> rooms;
  std::vector<Point> optional_portals;
};

/// Works out the room graph of joined rooms. `ends` are the places in `rects` of the exit rooms, of which the first two
/// count; nothing when no way leads from one to the other. A room without a door among others, or a door on the rim of
/// one room only, is an Error.
std::optional<BuildingPaths> find_building_paths(const std::vector<Rect>& rects, const std::vector<Point>& doors,
                                                 const std::vector<std::size_t>& ends);

}  // namespace tarnwick
