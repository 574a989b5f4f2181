/*
 * Keeps the terrain, marks and claims that the shaping code works on. Digging goes through
 * is_untouched, so it leaves other ground alone, while set_portal writes straight into the map and
 * marks. One noise field, drawn in the constructor, roughens both the border and the margins
 * around rects.
 */
#include "host/growers/shaping/ground.h"

#include <algorithm>
#include <utility>

#include "host/growers/shaping/shapes.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int roughness_period = 6;
/// The border is at most one part in so many of the width.
constexpr double border_parts = 32;

}  // namespace

Ground::Ground(Random& random, Size size, cells::Terrain solid, cells::Terrain floor)
    : random{random},
      solid{solid},
      floor{floor},
      map{size, solid},
      meta{size},
      claimed{size},
      kept_clear{size},
      roughness{noise_field(random, size, roughness_period)} {
  for (const Point cell : bounds()) {
    // Each cell has its own border width, which makes the edge ragged: at 192 wide, roughness 0.5
    // gives 1 + 3 = 4. The 1 keeps the outermost ring claimed even where roughness is 0.
    const int border = 1 + floor_int(roughness[cell] * size.w / border_parts);
    claimed[cell] = !RectInset(bounds(), border, border).contains(cell);
  }
}

bool Ground::is_walkable(Point cell) const {
  // `solid` must be terrain that cannot be walked: it stands in for cells off the grid and ends
  // the test before `meta` is indexed.
  const int code = map.value_or(cell, solid);
  return cells::is_walkable(code) && code != cells::RESERVED && !cells::is_door_post(meta[cell]);
}

bool Ground::is_buried(Point cell, int thickness) const {
  if (!is_untouched(cell)) return false;
  for (const Point near : square_around(cell, thickness)) {
    // Ground off the grid counts as solid. Only the cell itself must be untouched; its neighbours
    // may be claimed.
    if (map.value_or(near, solid) != solid) return false;
  }
  return true;
}

std::vector<Point> Ground::surroundings(Rect rect) const {
  constexpr int least_margin = 2;
  constexpr int most_margin = 7;
  return cells_where(overlap(RectInset(rect, -most_margin, -most_margin), bounds()), [&](Point cell) {
    const Point nearest{std::clamp(cell.x, rect.x, rect.right() - 1), std::clamp(cell.y, rect.y, rect.bottom() - 1)};
    const double smoothness = 1 - roughness[cell];
    // The margin runs from 7 at roughness 0 through 3.25 at 0.5 down to 2 at 1. Cells of the rect
    // are their own nearest point, at distance 0, so they are included.
    return Distance(cell, nearest) <= least_margin + (most_margin - least_margin) * smoothness * smoothness;
  });
}

void Ground::dig(Point cell) {
  if (is_untouched(cell)) map[cell] = floor;
}

void Ground::dig_clearing(Clearing clearing) {
  for (const Point cell : clearing.cells) dig(cell);
  clearings.push_back(std::move(clearing));
}

void Ground::claim(const std::vector<Point>& area) {
  for (const Point cell : area) {
    if (claimed.contains(cell)) claimed[cell] = true;
  }
}

void Ground::set_portal(Point cell, Point crossing) {
  const bool along_x = crossing.x != 0;
  map[cell] = floor;
  meta[cell] = along_x ? cells::DOORV : cells::DOORH;
  // The posts are floor too, and only their marks make is_walkable refuse them. Both are written
  // without a bounds check, so `cell` must not lie on the grid's edge.
  for (const Point post : {cell + across(crossing), cell - across(crossing)}) {
    map[post] = floor;
    meta[post] = along_x ? cells::WALLV : cells::WALLH;
  }
  claimed.fill(square_around(cell, 1), true);
  kept_clear.fill(square_around(cell, 1), true);
}

}  // namespace tarnwick
