#pragma once

#include <vector>

#include "host/growers/forest_grower.h"
#include "host/growers/shaping/ground.h"

namespace tarnwick {

/// A place that ways lead to, and the room that it takes up.
struct Site {
  Point centre;
  double radius = 0;
};

/// The forest while it grows. Its grids cover the overworld only.
struct Woodland {
  explicit Woodland(Random& random) : ground{random, grown_overworld.size(), cells::TREE, cells::OPEN} {}

  Ground ground;
  Grid<int> stream_distance;
  Grid<int> lake_distance;
  /// The cottage's yard comes first.
  std::vector<Site> settlements;
  std::vector<Site> glades;
  /// The hearts of the hidden groves.
  std::vector<Point> groves;
  Grid<int> heights;
  Grid<int> home_distance;
  Grid<int> biome;
  GrownForest grown;
};

inline constexpr int groves_per_quarter = 5;
/// The most cells that a region can have and still count as a vault.
inline constexpr int largest_grove = 121;

/// The steps of growth, in their order. One that finds no room for something goes without; `is_playable` tells.
void let_in_water(Woodland& wood);
void found_settlements(Woodland& wood);
void open_glades(Woodland& wood);
void hide_groves(Woodland& wood);
void tread_ways(Woodland& wood);
void lay_roads(Woodland& wood);
void hollow_alcoves(Woodland& wood);
void sow_regions(Woodland& wood);
void raise_hills(Woodland& wood);
void darken_far_woods(Woodland& wood);
void lay_out_underground(Woodland& wood);

/// Whether the grown forest keeps the promises of `GrownForest`.
bool is_playable(const Woodland& wood);

std::vector<Rect> all_plots(const ReservedPlots& reserved);

}  // namespace tarnwick
