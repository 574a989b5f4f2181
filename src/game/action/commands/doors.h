#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

// Doors and gates. These need neither an actor nor a running action.

bool can_close(const Entity& object);
void close_door(Game& game, Entity& door);

}  // namespace tarnwick
