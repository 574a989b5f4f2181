#pragma once

#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

/// Sorts the forest's regions by size into vaults, chambers, halls and open regions, each list shuffled. A small
/// region with several neighbours is none of them.
void categorize_regions(Forest& forest);

struct RegionAlcove {
  Region* region;
  const GrownAlcove* alcove;
};

std::vector<RegionAlcove> alcoves_of(const std::vector<Region*>& regions);

/// At least 1.
int level_for_region(const Forest& forest, const Region& region);
Biome biome_for_region(const Forest& forest, const Region& region);

/// The neighbours that have ground, and nothing on it that blocks the way.
int clear_neighbor_count(const Forest& forest, Point cell);
/// The points where an object can stand in the open.
std::vector<Point> clear_dry_locations(const Forest& forest, const Region& region, int min_clear_neighbors = 5);

}  // namespace tarnwick
