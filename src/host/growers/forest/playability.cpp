/*
 * Judges a finished forest without changing it, and accepts it only if the settlements, groves,
 * region sizes and alcoves all meet their minimum. It reads the regions and the walking distances
 * from home, so both must have been worked out beforehand.
 */
#include <algorithm>

#include "host/growers/forest/woodland.h"
#include "host/growers/grid_operations.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int largest_chamber = 363;
constexpr int largest_hall = 1936;
constexpr int least_alcoves = 60;
constexpr int danger_levels = 10;

bool has_settlements(const Woodland& wood) {
  const ReservedPlots& reserved = wood.grown.reserved;
  const auto can_be_walked_round = [&](Rect plot) {
    const auto is_in_the_way = [&](Point cell) { return !plot.contains(cell) && !wood.ground.is_dry(cell); };
    // A building that found no room is an empty Rect, which fails here.
    return !plot.empty() && cells_where(RectInset(plot, -1, -1), is_in_the_way).empty();
  };
  // Settlements are recorded even when houses are missing, so the plots are counted themselves.
  // Joining five settlements takes at least four roads, and a road that found no way was not
  // recorded.
  return length(reserved.town) >= 4 && length(reserved.village) >= 3 &&
         all_of(all_plots(reserved), can_be_walked_round) &&
         length(wood.grown.roads.town_roads) >= length(wood.settlements) - 1;
}

// The lower bound is left out and the upper one included, so neighbouring ranges never count a
// region twice.
int count_regions(const Woodland& wood, int above, int at_most) {
  return count_where(wood.grown.regions, [&](const GrownRegion& region) {
    return length(region.points) > above && length(region.points) <= at_most;
  });
}

/// A cave takes its level from the groves that lead to it, so none of them may lie at danger level 0.
bool has_groves(const Woodland& wood) {
  int farthest = 0;
  for (const int distance : wood.home_distance) {
    if (distance != dmap_blocked) farthest = std::max(farthest, distance);
  }
  // With the farthest cell 300 steps away, each cell of a grove must be at least 30 steps from
  // home.
  const auto is_dangerous = [&](Point cell) { return wood.home_distance[cell] * danger_levels >= farthest; };
  const int sound_groves = count_where(wood.grown.regions, [&](const GrownRegion& region) {
    return length(region.points) <= largest_grove && length(region.adjacent) == 1 && !region.rects.empty() &&
           all_of(region.points, is_dangerous);
  });
  // The second count takes in all small regions, so a grove with a second neighbour, or a stray
  // scrap of its size, fails the forest.
  return sound_groves == 4 * groves_per_quarter && count_regions(wood, -1, largest_grove) == sound_groves;
}

}  // namespace

bool is_playable(const Woodland& wood) {
  return has_settlements(wood) && has_groves(wood) && count_regions(wood, largest_grove, largest_chamber) >= 2 &&
         count_regions(wood, largest_chamber, largest_hall) >= 2 && length(wood.ground.alcoves) >= least_alcoves;
}

}  // namespace tarnwick
