#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Queues a quiet save, unless there is a fight or, without `force`, the last save is recent.
void SaveGameIfNeeded(Game& game, bool force = false);

/// With permadeath, notes at once who is still alive beside `fallen`, so that no load brings it back.
void save_survivors(Game& game, const Entity& fallen);

}  // namespace tarnwick
