#pragma once

#include <string_view>
#include <vector>

#include "game/ai/strategy.h"

namespace tarnwick {

/// Makes for the nearest enemy that it can get beside, and wanders while it knows of none.
class Rusher : public Strategy {
 public:
  /// The name is for the console.
  Rusher(Game& game, Entity& actor, std::string_view name) : Strategy{game, actor}, name_{name} {}

  Decision next_action() final;

 private:
  /// The enemy is next to it.
  virtual Decision strike(Entity& enemy) = 0;
  /// In the order in which it tries to reach them.
  virtual std::vector<Point> places_to_strike(const Entity& enemy) const = 0;

  ActionRef wander();
  ActionRef close_in(const std::vector<EntityRef>& foes);

  std::string_view name_;
};

}  // namespace tarnwick
