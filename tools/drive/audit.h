#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Logs a fault unless every item is in exactly one place, and every living creature on the map and in its party.
void audit(Game& game);

}  // namespace tarnwick
