#pragma once

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// Lays a web, in place of an earlier one. A cell that holds an item or another object gets none.
void spin_web(Game& game, Point cell, int dc);

void load_web_trigger(Game& game);

}  // namespace tarnwick
