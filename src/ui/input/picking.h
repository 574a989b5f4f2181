#pragma once

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// What a tap on the cell means: the topmost thing that the current actor makes out, a "vague shadow" in place of one
/// that it does not, or null.
EntityRef select_entity(const Game& game, Point cell);

/// The cell that a tap at that screen point means: that of the thing drawn in front there, or else the one whose ground
/// is there. Every tap on the map goes through here, whatever it is for.
Point tapped_cell(const Game& game, Point screen);

}  // namespace tarnwick
