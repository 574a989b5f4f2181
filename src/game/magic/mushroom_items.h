#pragma once

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"

namespace tarnwick {

/// The prototype of a single mushroom, or for `All` of the patch.
EntityRef mushroom_item(const Game& game, Flavor flavor);

void load_mushrooms(Game& game);

}  // namespace tarnwick
