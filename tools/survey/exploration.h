#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "game/base/entity.h"
#include "util/grid.h"

namespace tarnwick {

enum class Locks { Ignored, NeedKeys };

/// Everywhere that a party can get to in the live map, if it finds every secret and wins every fight.
class Exploration {
 public:
  Exploration(const Game& game, const std::vector<Point>& starts, Locks locks);

  bool reached(Point cell) const { return reached_.value_or(cell, 0) != 0; }
  /// The doors and chests that it came to and found no key for.
  const std::vector<const Entity*>& unopened() const { return unopened_; }

 private:
  void arrive(Point cell);
  void look_around(Point cell);
  bool can_step(Point from, Point to) const;
  bool is_barred(const Entity& entity) const;
  /// Takes the stairs, or the keys out of a container.
  void use(const Entity& entity);
  void open_what_the_keys_fit();

  const Game& game_;
  Locks locks_;
  Entity walker_;
  Grid<std::uint8_t> reached_;
  std::vector<Point> frontier_;
  std::set<int> keycodes_;
  std::vector<const Entity*> unopened_;
};

}  // namespace tarnwick
