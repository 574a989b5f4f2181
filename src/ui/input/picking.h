#pragma once

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// What a tap on the cell means: the topmost thing that the current actor makes out, a "vague shadow" in place of one
/// that it does not, or null.
EntityRef select_entity(const Game& game, Point cell);

}  // namespace tarnwick
