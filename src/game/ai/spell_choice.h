#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

// One tactic each. They answer a spell or a power, or null when the tactic does not apply.

// These choose their own target.
ActionRef try_heal(Game& game, Entity& caster);
ActionRef try_heal_ally(Game& game, Entity& caster);
ActionRef try_shield_ally(Game& game, Entity& caster);
/// Draws a hated or wounded enemy in among the caster's fighters.
ActionRef try_teleport_ambush(Game& game, Entity& caster);
/// Sends an idle fighter to the side of the weakest enemy.
ActionRef try_teleport_into(Game& game, Entity& caster);

// These are still to be aimed.
ActionRef try_curse(Game& game, Entity& caster);
ActionRef try_attack_spell(Game& game, Entity& caster);
ActionRef try_summon(Game& game, Entity& caster);

/// A power of its items: healing comes with its target, kinesis without.
ActionRef try_powers(Game& game, Entity& caster);

}  // namespace tarnwick
