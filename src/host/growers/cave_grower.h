#pragma once

#include <vector>

#include "host/growers/grown_region.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Random;

/// The grids that a cave is grown into, all of one size, which is about 60 x 60. Every cell of them is overwritten.
struct CaveGrids {
  /// Going in, a RESERVED square of 20 x 20 says where the great hall lies. Coming out: CAVE, WALL and WATER_DEEP.
  Grid<int>& map;
  /// Steps from the start location, or `dmap_blocked`.
  Grid<int>& dmap;
  /// A cells::Mark, or 0.
  Grid<int>& meta;
  /// Nearly flat.
  Grid<int>& hmap;
};

/// In the cells of the cave's own grids.
struct GrownCave {
  Point start_location;
  /// All joined, and at least six of them with a rect. The first is the great hall: its first rect, the largest of the
  /// cave, is 12 to 16 cells a side with open floor all round, and is meant for a building.
  std::vector<GrownRegion> regions;
};

/// Hollows out chambers around a great hall and joins them by throats, some of them with doors.
GrownCave grow_cave(Random& random, CaveGrids grids);

}  // namespace tarnwick
