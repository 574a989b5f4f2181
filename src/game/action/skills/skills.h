#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

void load_skills(Game& game);

void add_pick_lock(Game& game);
void add_pick_pocket(Game& game);
void add_sneaking(Game& game);

/// The opposed sneak check: true when the sneaker stays unnoticed.
bool sneak_check(Game& game, const Entity& sneaker, double sneaker_mod, const Entity& spotter, double spotter_mod,
                 double light = 5, double distance = 5);

/// Sets the lock, and the other leaf of a double door, to "closed".
void release_lock(Game& game, Entity& opener, Entity& locked);

}  // namespace tarnwick
