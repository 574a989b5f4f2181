#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// These two fill the free cells that the growers marked.
void scatter_fruit(const Forest& forest);
void scatter_mushrooms(const Forest& forest);

void generate_mushroom_patches(const Forest& forest, const std::vector<Region*>& patches);
/// Plants trees and bushes for as long as one can stand nearly clear of the others.
void generate_fruit_patches(const Forest& forest, const std::vector<Region*>& patches);

}  // namespace tarnwick
