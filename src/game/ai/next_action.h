#pragma once

#include <optional>

#include "game/base/entity.h"

namespace tarnwick {

/// The creature's next deed, ready to be queued, or null.
ActionRef next_action(Game& game, Entity& creature);

/// Null unless it lies and has the time to stand up.
ActionRef get_up(Game& game, Entity& creature);

/// A free neighbouring cell.
std::optional<Point> random_step(Game& game, Entity& creature);

}  // namespace tarnwick
