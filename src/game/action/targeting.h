#pragma once

#include "game/base/frontend.h"

namespace tarnwick {

// The geometry of target selection, apart from how it is shown.

/// Empty for a request without a range.
std::vector<Point> area_around(const Game& game, const TargetRequest& request, Point cell);

/// The area and the missile's line that go with tapping `cell`. Calls the request's `on_click` first.
TargetChoice choose_cell(Game& game, const TargetRequest& request, Point cell);

/// The area around the request's fixed cell, that cell included.
TargetChoice fixed_choice(Game& game, const TargetRequest& request);

}  // namespace tarnwick
