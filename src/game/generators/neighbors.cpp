/*
 * Keeps those of a fixed list of steps that stay inside the grid, in the order of the list. The
 * first cell of a 5 x 5 grid has two cardinal neighbors, right and then down.
 */
#include "game/generators/neighbors.h"

#include <initializer_list>

namespace tarnwick {
namespace {

std::vector<Point> cells_inside(Point cell, Size bounds, std::initializer_list<Point> steps) {
  const Rect grid{0, 0, bounds.w, bounds.h};
  std::vector<Point> cells;
  for (const Point step : steps) {
    if (grid.contains(cell + step)) cells.push_back(cell + step);
  }
  return cells;
}

}  // namespace

std::vector<Point> cardinal_neighbors(Point cell, Size bounds) {
  return cells_inside(cell, bounds, {{-1, 0}, {0, -1}, {1, 0}, {0, 1}});
}

std::vector<Point> neighbors(Point cell, Size bounds) {
  return cells_inside(cell, bounds, {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}});
}

}  // namespace tarnwick
