/*
 * Pairs the cells in view with their light level, keeping the order of the field of view.
 * all_within() then adds the cells which that view left out, marked with hidden_light instead of a
 * level. A beam does without the field of view: it walks from cell to cell and applies the sight
 * test itself.
 */
#include "host/search/sight.h"

#include <algorithm>

#include "host/light/light.h"
#include "host/map/map.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {

std::vector<SeenCell> Sight::visible(Point origin, double radius, SightTest test) const {
  return lit(field_of_view(map_, origin, radius, test));
}

std::vector<SeenCell> Sight::visible(Point origin, double radius) const { return lit(light_.in_sight(origin, radius)); }

std::vector<SeenCell> Sight::lit(const std::vector<Point>& cells) const {
  std::vector<SeenCell> seen;
  seen.reserve(cells.size());
  for (const Point cell : cells) seen.push_back({cell, light_.level(cell)});
  return seen;
}

std::vector<SeenCell> Sight::all_within(Point origin, double radius) const {
  std::vector<SeenCell> cells = visible(origin, radius);
  // A sorted copy serves the binary search, while `cells` keeps its own order.
  const std::vector<Point> in_sight = sorted(cells_of(cells));
  for (const Point cell : overlap(square_around(origin, floor_int(radius)), map_.bounds())) {
    if (!map_.has_ground(cell) || Distance(origin, cell) > radius) continue;
    if (!std::binary_search(in_sight.begin(), in_sight.end(), cell)) cells.push_back({cell, hidden_light});
  }
  return cells;
}

std::vector<SeenCell> Sight::beam(Point origin, Point step, double length, SightTest test) const {
  std::vector<SeenCell> cells;
  // A zero step would never move on from the origin.
  if (step == Point{}) return cells;
  // The origin is neither added nor tested, so something opaque on it does not stop the beam.
  for (Point cell = origin + step; map_.has_ground(cell) && Distance(origin, cell) <= length; cell = cell + step) {
    cells.push_back({cell, light_.level(cell)});
    if (test(cell).blocks()) break;
  }
  return cells;
}

std::vector<Point> cells_of(const std::vector<SeenCell>& seen) {
  return transformed_array(seen, [](const SeenCell& each) { return each.cell; });
}

}  // namespace tarnwick
