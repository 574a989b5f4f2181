#pragma once

#include <string>

#include "game/base/fwd.h"
#include "util/value.h"

namespace tarnwick {

// "misc.save": the mushrooms, the time, the keys, the dusk and a running fight.

std::string game_status_text(Game& game);

/// What the file does not name stays as it is, but for the keys.
void load_misc(Game& game, const Value& names);

}  // namespace tarnwick
