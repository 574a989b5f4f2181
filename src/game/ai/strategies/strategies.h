#pragma once

#include "game/ai/strategy.h"

namespace tarnwick {

std::shared_ptr<Strategy> make_archer(Game& game, Entity& actor);
std::shared_ptr<Strategy> make_assassin(Game& game, Entity& actor);
std::shared_ptr<Strategy> make_bodyguard(Game& game, Entity& actor);
std::shared_ptr<Strategy> make_bomber(Game& game, Entity& actor);
std::shared_ptr<Strategy> make_fighter(Game& game, Entity& actor);
std::shared_ptr<Strategy> make_mage(Game& game, Entity& actor);
std::shared_ptr<Strategy> make_mindless(Game& game, Entity& actor);

/// For those who fight from afar, when an enemy is beside them: a step to safety, or else a switch to fighting hand to
/// hand. Nothing when they can do neither.
std::optional<Decision> escape_melee(Game& game, Entity& actor);

}  // namespace tarnwick
