#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

// Torches, lamps and fires on the map. These need neither an actor nor a running action.

bool can_ignite(const Entity& object);
bool can_extinguish(const Entity& object);

void ignite(Game& game, Entity& object);
void extinguish(Game& game, Entity& object);

/// Gives a lit object its light source and its burning image, in silence and without recomputing the lighting, as after
/// a load.
void make_shine(Game& game, Entity& object);

}  // namespace tarnwick
