#pragma once

#include <string>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

/// Gives the weapon the powers of these idents, in the order in which they act, and the summary that lists them.
/// A "bane" draws the race that it harms.
void attach_powers(Game& game, Entity& weapon, std::vector<std::string> idents);

/// Works the weapon's power, if it has one, on a target that its wielder has just hurt or killed.
void perform_weapon_power(Game& game, Entity& weapon, Entity& target);

/// One line for each of its powers, or "?".
std::string weapon_power_info(const Entity& weapon);

}  // namespace tarnwick
