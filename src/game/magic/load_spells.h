#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// The spells, their books, and the commands that cast and learn them.
void load_spells(Game& game);

}  // namespace tarnwick
