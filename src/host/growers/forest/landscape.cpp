/*
 * Gives the forest its heights and its gloom. Heights start from noise that sinks towards water,
 * and are then smoothed, eroded and levelled under buildings; this needs the regions, since their
 * rects are building ground too. Gloom grows with distance from home, blurred by noise, and is
 * scaled so that a fixed share of the cells counts as dark forest.
 */
#include <algorithm>

#include "host/growers/forest/woodland.h"
#include "host/growers/height_smoothing.h"
#include "host/growers/shaping/shapes.h"
#include "util/numbers.h"
#include "util/random.h"

namespace tarnwick {
namespace {

constexpr double hill_height = 16;
constexpr double knoll_height = 4;
constexpr double valley_width = 22;
constexpr double tower_hill_height = 7;
constexpr double tower_hill_radius = 28;

/// All water lies at level 0, at the bottom of a valley.
Grid<int> natural_heights(Woodland& wood) {
  const Ground& ground = wood.ground;
  const Grid<double> hills = noise_field(ground.random, ground.map.size(), 34);
  const Grid<double> knolls = noise_field(ground.random, ground.map.size(), 11);
  const Point tower = MiddleOfRect(wood.grown.reserved.tower);
  Grid<int> heights{ground.map.size()};
  for (const Point cell : ground.bounds()) {
    if (cells::is_water(ground.map[cell])) continue;
    // The hill is 7 high at the tower, 3.5 at 14 cells away, and gone from 28 cells on.
    const double tower_hill = tower_hill_height * std::max(0.0, 1 - Distance(cell, tower) / tower_hill_radius);
    // Squaring the hill noise keeps low ground broad and peaks steep: 0.5 gives 4, while 1 gives
    // 16.
    const double upland = hill_height * hills[cell] * hills[cell] + knoll_height * knolls[cell] + tower_hill;
    const int from_water = std::min(wood.stream_distance[cell], wood.lake_distance[cell]);
    // Halfway up a valley, 11 cells from water, an upland of 12 is halved, and the cell gets 1 + 6
    // = 7.
    heights[cell] = 1 + floor_int(upland * std::min(1.0, from_water / valley_width));
  }
  return heights;
}

/// Stairs and decorations are set down flat, so they need level ground as much as houses do.
std::vector<Rect> building_ground(const GrownForest& grown) {
  std::vector<Rect> rects;
  for (const GrownRegion& region : grown.regions) {
    if (!region.rects.empty()) rects.push_back(region.rects.front());
    for (const GrownAlcove& alcove : region.alcoves) {
      if (!alcove.rects.empty()) rects.push_back(alcove.rects.front());
    }
  }
  for (const Rect plot : all_plots(grown.reserved)) rects.push_back(plot);
  return rects;
}

/// Lowers each plot and its ring to their lowest cell. Answers whether that changed anything.
bool sink_plots(Grid<int>& heights, const ReservedPlots& reserved) {
  bool changed = false;
  for (const Rect plot : all_plots(reserved)) {
    const Rect terrace = RectInset(plot, -1, -1);
    const Grid<int> before = copy_out(heights, terrace);
    // Both iterators point into the copy, so filling the terrace does not change what they refer
    // to.
    const auto [lowest, highest] = std::minmax_element(before.begin(), before.end());
    heights.fill(terrace, *lowest);
    changed |= *lowest != *highest;
  }
  return changed;
}

}  // namespace

void raise_hills(Woodland& wood) {
  wood.heights = natural_heights(wood);
  smooth_heights(wood.heights, building_ground(wood.grown));
  // Smoothing may have lifted water cells, so they are put back to level 0 before the cliffs are
  // worn down.
  for (const Point cell : wood.ground.bounds()) {
    if (cells::is_water(wood.ground.map[cell])) wood.heights[cell] = 0;
  }
  // Sinking a plot can leave a new cliff at its edge, and eroding that can tilt a plot. The loop
  // ends once an erosion leaves each plot level with its ring.
  do {
    erode_cliffs(wood.heights);
  } while (sink_plots(wood.heights, wood.grown.reserved));
}

void darken_far_woods(Woodland& wood) {
  constexpr double dark_share = 0.27;
  constexpr double fringe_swing = 40;
  constexpr double fringe_scatter = 6;
  const Ground& ground = wood.ground;
  const Point home = wood.grown.start_location;
  // Reserved cells count as passable because home is the middle of the cottage's plot, and the
  // walk has to get out of it.
  wood.home_distance = walking_distances(ground.map.size(), {home}, [&](Point cell) {
    return ground.is_walkable(cell) || ground.map[cell] == cells::RESERVED;
  });

  Grid<double> gloom = noise_field(ground.random, ground.map.size(), 24);
  for (const Point cell : ground.bounds()) {
    // A cell 100 from home with noise 0.5 and a fraction of 0.5 comes to 100 + 20 + 3 = 123.
    gloom[cell] = Distance(cell, home) + fringe_swing * gloom[cell] + fringe_scatter * ground.random.fraction();
  }
  std::vector<double> ranked(gloom.begin(), gloom.end());
  const auto dusk = ranked.begin() + floor_int((1 - dark_share) * grown_overworld.area());
  // Puts just the threshold in its place, with 73 percent of the cells ranked before it. It works
  // on a copy, since gloom must keep its cells in order.
  std::nth_element(ranked.begin(), dusk, ranked.end());

  wood.biome = Grid<int>{ground.map.size()};
  for (const Point cell : ground.bounds()) {
    // A cell at the threshold gets about dark_forest_biome, and one with half its gloom about half
    // of that.
    wood.biome[cell] = std::min(100, floor_int(dark_forest_biome * gloom[cell] / *dusk));
  }
}

}  // namespace tarnwick
