#pragma once

#include <optional>

#include "game/base/fwd.h"
#include "game/generators/biome.h"
#include "util/grid.h"

namespace tarnwick {

/// What the years do to a building.
class Decay {
 public:
  /// The rate is the chance that a wall falls, or that a piece of floor gives way to the ground below.
  Decay(Game& game, double rate, std::optional<Biome> biome);

  /// In a building's map whose first cell is at `origin`. What was on a fallen wall leaves the live map.
  void knock_out_walls(Grid<int>& map, Point origin) const;
  /// Wears down the ground and the furniture of a cell of the live map.
  void rot(Point cell, bool is_wall) const;
  void maybe_break(Entity& door) const;

 private:
  void wear_ground(Point cell, bool may_heave) const;
  void rot_object(Entity& object) const;

  Game& game_;
  double rate_;
  bool overgrown_;
};

}  // namespace tarnwick
