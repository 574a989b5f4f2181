#pragma once

#include <functional>

#include "game/generators/buildings/walls.h"
#include "game/generators/forest/forest.h"

namespace tarnwick {

struct BuildingDescription {
  WallStyle walls;
  /// Above 0, the building is shut off from its surroundings, and has this many places for stairs in its left and top
  /// walls. Otherwise its doors open wherever the ground outside allows.
  int enclosed_exits = 0;
  bool different_rooms_exits = false;
  /// The rect to try after one that no building fitted.
  std::function<Rect(Rect)> retry_transform;
};

/// Levels and paves the plot, and builds on it. A plot with no way in, or four failed plans, is an Error.
Building put_building(const Forest& forest, const BuildingDescription& description, Rect plot);

/// The town, the village, the tower and the cottage.
void put_buildings(Forest& forest, const ReservedPlots& plots);

}  // namespace tarnwick
