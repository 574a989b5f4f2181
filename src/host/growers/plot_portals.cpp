/*
 * Finds where doors can go in a plot's rim. For each side it keeps the longest unbroken run of
 * cells whose outer neighbour opens onto enough walkable ground, then ranks the runs by length and
 * drops the narrowest. The plot itself counts as blocked throughout, so ground reached only by
 * crossing it does not help a door.
 */
#include "host/growers/plot_portals.h"

#include <array>

#include "host/growers/grid_operations.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int most_doors = 2;

struct Side {
  Rect rim;
  Point outwards;
};

/// The sides that face the viewer come first, so that they win ties.
std::array<Side, 4> sides_of(Rect plot) {
  // Each rim is one cell thick and leaves out both corners. For a plot at 10, 20 of 8 x 6 the
  // first is {11, 25, 6, 1}, the bottom row, looking down.
  return {{{{plot.x + 1, plot.bottom() - 1, plot.w - 2, 1}, {0, 1}},
           {{plot.right() - 1, plot.y + 1, 1, plot.h - 2}, {1, 0}},
           {{plot.x + 1, plot.y, plot.w - 2, 1}, {0, -1}},
           {{plot.x, plot.y + 1, 1, plot.h - 2}, {-1, 0}}}};
}

bool leads_to_at_least(int count, Point start, const CellTest& walkable) {
  if (!walkable(start)) return false;
  std::vector<Point> reached{start};
  // Stops as soon as enough cells are found, which also keeps the linear has_item search short for
  // a small `count`. Large open ground is never walked in full.
  for (std::size_t done = 0; done < reached.size() && length(reached) < count; ++done) {
    for (const Point step : side_steps) {
      const Point next = reached[done] + step;
      if (walkable(next) && !has_item(reached, next)) reached.push_back(next);
    }
  }
  return length(reached) >= count;
}

std::vector<Point> longest_run(Rect rim, const CellTest& test) {
  std::vector<Point> longest;
  std::vector<Point> run;
  for (const Point cell : rim) {
    if (test(cell)) {
      run.push_back(cell);
    } else {
      run.clear();
    }
    // Checked at each cell, since a run that lasts to the end of the rim meets no failing cell to
    // close it. Of equal runs the first stays.
    if (run.size() > longest.size()) longest = run;
  }
  return longest;
}

}  // namespace

PlotPortals find_plot_portals(const Grid<int>& map, Rect plot, const std::vector<int>& blocking_codes,
                              int least_outside) {
  const CellTest walkable = [&](Point cell) {
    return map.contains(cell) && !plot.contains(cell) && !has_item(blocking_codes, map[cell]);
  };
  std::vector<std::vector<Point>> groups;
  for (const Side& side : sides_of(plot)) {
    auto run = longest_run(
        side.rim, [&](Point cell) { return leads_to_at_least(least_outside, cell + side.outwards, walkable); });
    if (!run.empty()) groups.push_back(std::move(run));
  }
  // Widest first, so that pop_back drops the narrowest: sizes 5, 4, 1 leave 5 and 4; 5, 1 leave 5;
  // 1, 1 leave a single 1.
  groups = sorted(groups, [](const auto& a, const auto& b) { return a.size() > b.size(); });
  // A lone cell may fall on the corner of a room, so it is offered only as a last resort.
  while (length(groups) > most_doors || (length(groups) > 1 && length(groups.back()) == 1)) groups.pop_back();
  return {plot, groups};
}

}  // namespace tarnwick
