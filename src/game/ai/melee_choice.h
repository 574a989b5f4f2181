#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// A flurry or a power strike if the creature has a full action, or else a single attack or a trip.
ActionRef melee_attack(Game& game, Entity& creature, Entity& target);

}  // namespace tarnwick
