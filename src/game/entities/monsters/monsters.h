#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// The playable races: their templates, and the bodies that player characters are copied from.
void load_races(Game& game);

}  // namespace tarnwick
