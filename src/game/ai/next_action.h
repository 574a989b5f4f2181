#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// The creature's next deed, ready to be queued, or null.
ActionRef next_action(Game& game, Entity& creature);

}  // namespace tarnwick
