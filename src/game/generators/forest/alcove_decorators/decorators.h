#pragma once

#include <vector>

#include "game/generators/forest/alcove_decorators/alcove_decorator.h"

namespace tarnwick {

std::vector<AlcoveDecorator> alcove_decorators();

/// A warp stone, never within a short walk of another. `zone` is what the minimap shows after a warp to it.
AlcoveDecorator black_stone(Rect zone);

/// A pool of shallow water in a hollow, well away from other water.
AlcoveDecorator puddle();

}  // namespace tarnwick
