#pragma once

#include <optional>
#include <string>

#include "game/base/fwd.h"

namespace tarnwick {

/// The item's powers, immunities and modifiers, one a line.
std::string ItemInfo(const Game& game, const Entity& item);
/// The same, but nothing for an item that has no such fields at all.
std::optional<std::string> abilities_info(const Game& game, const Entity& item);

/// The help that the player is shown for it.
std::string GetInfo(const Game& game, const Entity& entity);
std::string GetInfo(const Action& action);

}  // namespace tarnwick
