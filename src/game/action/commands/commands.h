#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Registers the everyday deeds in `Actions`.
void load_commands(Game& game);

}  // namespace tarnwick
