#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

// These queue nothing: each answers a cell or a deed, or nothing when it finds no way.

/// An easy step to a cell beside no enemy, as near to its allies as `condition` allows.
std::optional<Point> safest_step(Game& game, Entity& creature, const std::function<bool(Point)>& condition = {});
/// A free neighbouring cell.
std::optional<Point> random_step(Game& game, Entity& creature);
/// A five-foot step, if there is a cell.
ActionRef step_to(Game& game, Entity& creature, std::optional<Point> cell);

/// A shift to ground beside the target that is at least as good to fight from.
ActionRef step_towards_superior_melee(Game& game, Entity& creature, const Entity& target);
/// A blink if one is ready, or else a step or a walk of at most `most_steps`, by default twice its speed.
ActionRef movement_towards(Game& game, Entity& creature, Point goal, std::optional<int> most_steps = {});
/// Heads for the clearest line to the target among the cells that it sees within `range`.
ActionRef movement_to_vantage(Game& game, Entity& creature, const Entity& target, double range);

/// The cells beside the target that the creature could take, the nearest to it first.
std::vector<Point> cells_beside(const Game& game, const Entity& target, const Entity& creature);
/// Puts the cells on which nobody stands ahead of the others.
std::vector<Point> unoccupied_first(const Game& game, const std::vector<Point>& cells);

/// Null unless it lies and has the time to stand up.
ActionRef get_up(Game& game, Entity& creature);

}  // namespace tarnwick
