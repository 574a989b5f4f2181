#pragma once

#include <vector>

#include "game/base/fwd.h"
#include "host/view/image.h"

namespace tarnwick {

/// The live map from above, a small square to a cell, with higher ground lighter.
Image overhead_view(const Game& game, const std::vector<Point>& starts);

}  // namespace tarnwick
