/*
 * Sorts the grown regions by size and answers questions about them: their level, their biome and
 * where there is room to stand. The lists made by categorize_regions and alcoves_of point into the
 * forest's regions, so they hold good only while those stay where they are. Level and biome come
 * from the region once settled, and otherwise from the grids at its middle point.
 */
#include "game/generators/forest/regions.h"

#include <limits>

#include "game/base/game.h"
#include "game/generators/forest/ground.h"
#include "game/generators/neighbors.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

constexpr int unlimited = std::numeric_limits<int>::max();
constexpr int largest_vault = 121;
constexpr int largest_chamber = 3 * largest_vault;
constexpr int largest_hall = 16 * largest_vault;
constexpr int least_clear_passability = 50;

// The lower bound is exclusive and the upper one inclusive, so neighbouring categories meet
// without overlap: 122 to 363 points make a chamber, 364 to 1936 a hall, and more an open region.
// Up to 121 points make a vault, but only with at most one neighbour.
std::vector<Region*> category(Forest& forest, int points_above, int most_points, int most_neighbours = unlimited) {
  return shuffled(forest.random, filtered(pointers_to(forest.regions), [&](const Region* region) {
                    const int size = length(region->points);
                    return size > points_above && size <= most_points && length(region->adjacent) <= most_neighbours;
                  }));
}

Point middle_point(const Region& region) {
  require(region.points.size() > 1, "a region needs two points to have a middle");
  // Takes the middle of the list, not of the area: 9 points give index 3, and 2 give index 0. A
  // single point would make the unsigned index wrap, hence the check.
  return region.points[region.points.size() / 2 - 1];
}

bool is_clear(const Map& map, Point cell) {
  const MapEntity* entity = map.top_entity(cell);
  return map.has_ground(cell) && (!entity || entity->passable() >= least_clear_passability);
}

}  // namespace

void categorize_regions(Forest& forest) {
  forest.unused_vaults = category(forest, 0, largest_vault, 1);
  forest.chambers = category(forest, largest_vault, largest_chamber);
  forest.halls = category(forest, largest_chamber, largest_hall);
  forest.open_regions = category(forest, largest_hall, unlimited);

  const Log& log = forest.game.log;
  log.line("----- Region Categories -----");
  log.line("Found {} vaults.", forest.unused_vaults.size());
  log.line("Found {} chambers.", forest.chambers.size());
  log.line("Found {} halls.", forest.halls.size());
  log.line("Found {} open regions.", forest.open_regions.size());
}

std::vector<RegionAlcove> alcoves_of(const std::vector<Region*>& regions) {
  std::vector<RegionAlcove> alcoves;
  for (Region* region : regions) {
    for (const GrownAlcove& alcove : region->alcoves) alcoves.push_back({region, &alcove});
  }
  return alcoves;
}

int level_for_region(const Forest& forest, const Region& region) {
  // The grid must have been scaled by build_dmap before this, or raw distances would pass for
  // levels.
  return region.level ? *region.level : std::max(1, forest.dmap.at(middle_point(region)));
}

Biome biome_for_region(const Forest& forest, const Region& region) {
  return region.biome ? *region.biome : forest.biome_name(middle_point(region));
}

int clear_neighbor_count(const Forest& forest, Point cell) {
  // This reads the game's map as it stands, so the count can fall as scenery is placed.
  return count_where(neighbors(cell, forest.map.size()), [&](Point next) { return is_clear(forest.game.map, next); });
}

std::vector<Point> clear_dry_locations(const Forest& forest, const Region& region, int min_clear_neighbors) {
  return filtered(region.points, [&](Point cell) {
    return forest.is_dry(cell) && is_vacant(forest.game, cell) &&
           clear_neighbor_count(forest, cell) >= min_clear_neighbors;
  });
}

}  // namespace tarnwick
