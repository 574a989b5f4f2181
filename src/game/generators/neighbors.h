#pragma once

#include <vector>

#include "util/geometry.h"
#include "util/lists.h"

namespace tarnwick {

// The neighbours of a cell inside a grid of size `bounds`. The generators rely on these orders, which are not that of
// neighbour_steps.

/// Left, up, right, down.
std::vector<Point> cardinal_neighbors(Point cell, Size bounds);
/// The three to the left, the three to the right, then up and down.
std::vector<Point> neighbors(Point cell, Size bounds);

template <class Test>
std::vector<Point> neighbors_passing_test(Point cell, Size bounds, Test test) {
  return filtered(neighbors(cell, bounds), test);
}

}  // namespace tarnwick
