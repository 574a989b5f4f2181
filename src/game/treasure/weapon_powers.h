#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Works the weapon's power, if it has one, on a target that its wielder has just hurt or killed.
void perform_weapon_power(Game& game, Entity& weapon, Entity& target);

}  // namespace tarnwick
