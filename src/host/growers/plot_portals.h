#pragma once

#include <vector>

#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

struct PlotPortals {
  /// The area to build on.
  Rect rect;
  /// One for each door: neighbouring cells on one side of the rect's rim, never a corner, each with walkable ground
  /// straight outside. At most two, which any room can take; none when the plot is shut in.
  std::vector<std::vector<Point>> groups;
};

/// Finds the widest ways into a plot. A way counts when it leads to at least `least_outside` cells outside the plot
/// whose codes are not among `blocking_codes`. Cells off the grid block.
PlotPortals find_plot_portals(const Grid<int>& map, Rect plot, const std::vector<int>& blocking_codes,
                              int least_outside);

}  // namespace tarnwick
