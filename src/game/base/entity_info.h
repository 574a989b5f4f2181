#pragma once

#include <optional>
#include <string>

#include "game/base/entity.h"

namespace tarnwick {

/// The entity's own `short_info`, or else the one that its prototype works out.
std::optional<std::string> short_info(const Game& game, const Entity& entity);

/// Its help text, ready to be shown.
std::optional<std::string> long_info(const Game& game, const Entity& entity);

bool has_long_info(const Entity& entity);

}  // namespace tarnwick
