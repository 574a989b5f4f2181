#pragma once

#include <vector>

#include "util/geometry.h"

namespace tarnwick {

/// A nook off the through-routes of a region: room for a party or a decoration.
struct GrownAlcove {
  /// At least 12, all of them dry points of the region.
  std::vector<Point> cells;
  /// At least 3 x 3, made of `cells`, free of marks, apart from each other, largest first.
  std::vector<Rect> rects;
};

/// A connected piece of walkable ground. Portals, their posts and the overworld's plots belong to no region.
struct GrownRegion {
  /// Row by row, so the middle of the list lies in the middle rows of the region.
  std::vector<Point> points;
  /// The regions that it touches or shares a portal with, as indices into the list that holds it.
  std::vector<int> adjacent;
  /// At least 5 x 5, made of dry `points`, off the roads, apart from each other, largest first. There may be none.
  std::vector<Rect> rects;
  std::vector<GrownAlcove> alcoves;
};

}  // namespace tarnwick
