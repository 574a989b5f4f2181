#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

/// Gives a melee weapon a set of powers of that tier, from 1 to 7, the least bonus that goes with the set and, rarely,
/// a knack or two. The weapon must still have its plain name.
void add_weapon_ability(Game& game, Entity& weapon, int tier);

}  // namespace tarnwick
