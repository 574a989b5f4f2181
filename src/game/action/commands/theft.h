#pragma once

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"
#include "util/geometry.h"

namespace tarnwick {

// Creatures of the owner's faction may notice, think less of the culprit's party and start a fight.

/// Only the first witness that notices reacts.
void witness_theft(Game& game, Entity& thief, const Faction& owner, Point taken_from);
/// Every witness rolls.
void witness_opening(Game& game, Entity& opener, const Faction& owner, const Entity& container);

}  // namespace tarnwick
