#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

// Each turns plain equipment into a magic piece of that power, from 1 to 10, and renames it.

void enhance_weapon(Game& game, Entity& weapon, int power);
void enhance_ranged(Game& game, Entity& weapon, int power);
void enhance_armor(Game& game, Entity& armor, int power);

}  // namespace tarnwick
