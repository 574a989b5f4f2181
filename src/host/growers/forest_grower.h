#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/growers/grown_region.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Random;
struct Woodland;

inline constexpr Size grown_world_size{256, 256};
/// The forest. The rest of the world is underground.
inline constexpr Rect grown_overworld{0, 0, 192, 192};
/// The least biome value of the dark forest.
inline constexpr int dark_forest_biome = 65;

/// The grids that a forest is grown into, each of `grown_world_size`. Every cell of them is overwritten.
struct ForestGrids {
  /// A cells::Terrain; underground it is WALL.
  Grid<int>& map;
  /// Steps from the cottage, through hidden ways and plots too; `dmap_blocked` in trees, deep water and underground.
  Grid<int>& dmap;
  /// A cells::Mark, or 0.
  Grid<int>& meta;
  /// Neighbours in the forest differ by at most 1, and each plot is level with the ring around it.
  Grid<int>& hmap;
  /// From 0 to 100, rising away from the cottage.
  Grid<int>& biome;
  /// The distances to the stream and to the lake, capped at 10, which is out of earshot.
  Grid<int>& stream_sound;
  Grid<int>& shore_sound;
};

/// One building each: RESERVED ground without marks, inside a ring of open ground.
struct ReservedPlots {
  std::vector<Rect> town;
  std::vector<Rect> village;
  Rect tower;
  Rect cottage;
};

struct GrownRoads {
  /// Each runs side to side over walkable cells from one settlement to another. They are not drawn into the map.
  std::vector<std::vector<Point>> town_roads;
};

struct GrownForest {
  /// The middle of the cottage.
  Point start_location;
  /// Three areas of more than 60 x 60 for caves, then eight smaller ones for dungeon floors.
  std::vector<Rect> dungeons;
  /// Seven areas of 12 to 20 cells a side.
  std::vector<Rect> dungeon_vaults;
  GrownRoads roads;
  ReservedPlots reserved;
  /// Those of at most 121 points are the hidden groves: five in each quarter of the forest, each with one neighbour,
  /// one alcove and a rect. Of the others at least two have up to 363 points, and at least two from 364 to 1936.
  std::vector<GrownRegion> regions;
};

/// Grows the forest one named step at a time, so that the caller can show progress. All its walkable ground hangs
/// together, even with every blocking mark counted as solid. The grids are written by the last step.
class ForestGrower {
 public:
  /// Draws no number and touches no grid yet. `random` and the grids must outlive the grower.
  ForestGrower(Random& random, ForestGrids grids);
  ~ForestGrower();

  /// A line for the player, or nothing when the forest is grown.
  std::optional<std::string_view> next_step_name() const;
  void run_next_step();

  /// An Error while steps remain.
  const GrownForest& results() const;

 private:
  void finish();

  Random& random_;
  ForestGrids grids_;
  std::unique_ptr<Woodland> woodland_;
  std::size_t steps_done_ = 0;
};

}  // namespace tarnwick
