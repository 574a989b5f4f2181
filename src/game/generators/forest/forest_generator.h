#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Registers "forest": a forest with its settlements, the caves under it and the dungeons under those.
void load_forest_generator(Game& game);

}  // namespace tarnwick
