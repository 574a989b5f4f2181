#pragma once

#include <string_view>

#include "game/base/fwd.h"

namespace tarnwick {

/// The power under that key, as `user` would draw it from `source`: an item, or the creature itself.
ActionRef make_power(Game& game, std::string_view key, Entity& user, Entity& source);

}  // namespace tarnwick
