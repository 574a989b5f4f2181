#pragma once

#include <vector>

#include "game/generators/forest/alcove_decorators/alcove_decorator.h"
#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Fills and locks the world's containers, from the deepest places upwards so that keys lie before their locks.
void generate_treasure(Forest& forest, const std::vector<AlcoveSite>& decorations,
                       const std::vector<Region*>& treasure_vaults);

}  // namespace tarnwick
