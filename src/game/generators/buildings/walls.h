#pragma once

#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/biome.h"
#include "util/grid.h"

namespace tarnwick {

/// The numbers are those in the idents of the pieces.
enum class WallType { LightBrick = 1, DarkBrick, DarkStone, BrownBrick, GreyBrick };

struct WallStyle {
  WallType wall_type = WallType::LightBrick;
  bool no_secret_doors = false;
  /// The chance that a wall has fallen; absent for a sound building. Ruins are always of dark brick.
  std::optional<double> ruins_rate;
  /// Ruins in the forest are overgrown.
  std::optional<Biome> biome;
};

/// Lays the walls and doors of a building's map, whose first cell is at `origin` of the live map, once its objects are
/// placed. Answers the secret doors that it made.
std::vector<EntityRef> place_wall_entities(Game& game, Grid<int> map, Point origin, const WallStyle& style = {});

}  // namespace tarnwick
