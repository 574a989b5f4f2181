#pragma once

#include <optional>

#include "game/ai/affinity.h"
#include "game/base/entity.h"

namespace tarnwick {

/// Counts those towards whom it is indifferent too, though they are not among its enemies.
bool aware_of_enemy(Entity& creature);

/// Looks around, and forgets whom it has not seen for a while.
void update_awareness(Game& game, Entity& creature);
/// May wake its party and start a fight. Without an affinity, that of first sight counts.
void did_notice(Game& game, Entity& creature, Entity& other, std::optional<double> affinity = {});
/// How a creature takes being hurt. Runs before the damage is taken, after its kind's `custom_damage`.
void react_to_damage(Game& game, Entity& creature, Entity* dealer, const DamageList& damage);

}  // namespace tarnwick
