#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

class Progress;

/// Grows the forest into the generation maps and takes its regions. Answers the places left to build on.
GrownForest build_maps(Forest& forest, Progress& progress);

/// Scales the forest's distances to levels from 0 to 10. Unreached cells and the underground keep their values.
void build_dmap(Grid<int>& dmap);

/// A road stops short of both its ends, so a short one is not drawn at all.
void draw_town_roads(const std::vector<std::vector<Point>>& roads, Grid<int>& map);

void apply_heightmap(const Forest& forest);

/// What each cell sounds like, and whether the sky lights it.
void generate_env_map(const Forest& forest);

void log_distance_map(const Forest& forest);

}  // namespace tarnwick
