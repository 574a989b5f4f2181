#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

class Progress;

/// Builds the dungeon vaults, largest first. The largest has two exits and the others one.
void make_dungeon_vaults(Forest& forest, Progress& progress, const std::vector<Rect>& areas);

/// Deals the areas out to the two stacks and the hell stack, as floors that are not built yet. It takes at least five.
void divide_dungeon_floors(Forest& forest, const std::vector<Rect>& areas);

/// Builds and grades the floors, and joins them to each other and to the caves, whose top two must have their levels.
void make_dungeon_stacks(Forest& forest, Progress& progress);

}  // namespace tarnwick
