#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

class Generator;
struct Forest;

/// Registers "forest": a forest with its settlements, the caves under it and the dungeons under those.
void load_forest_generator(Game& game);

/// The places of the last world that the generator built. Any other generator, or none built, is an Error.
const Forest& last_forest(const Generator& generator);

}  // namespace tarnwick
