#pragma once

#include "game/base/entity.h"

namespace tarnwick {

/// Tells the defender who harmed it, once the deed is resolved.
void HostileAction(Game& game, Entity& attacker, Entity& defender);

/// Starts a fight between their parties, if the player's is in it.
void InitiateCombat(Game& game, Entity& attacker, Entity& defender);

}  // namespace tarnwick
