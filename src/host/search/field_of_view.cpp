#include "host/search/field_of_view.h"

#include <algorithm>
#include <cstdint>

#include "host/map/map.h"
#include "util/grid.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// Columns per row of depth, as an exact fraction with a positive denominator.
struct Slope {
  int columns;
  int depth;
};

/// The line from the origin to the near side's corner between `column` and the column before it.
Slope edge_before(int column, int depth) { return {2 * column - 1, 2 * depth}; }

/// Shadow casting: each quarter of the view is swept row by row outward, and blocking cells narrow or split the wedge
/// of sight. A clear cell is seen when its centre lies in the wedge, a blocking one when any part of it does.
class ShadowCaster {
 public:
  ShadowCaster(const Map& map, Point origin, double radius, SightTest test)
      : map_{map},
        origin_{origin},
        reach_{floor_int(std::clamp<double>(radius, 0, std::max(map.size().w, map.size().h)))},
        radius_squared_{radius * radius},
        test_{test},
        window_{Size{2 * reach_ + 1, 2 * reach_ + 1}} {}

  std::vector<Point> cast() {
    for (const Point outward : side_steps) sweep(outward, 1, {-1, 1}, {1, 1});
    return seen_by_rings();
  }

 private:
  enum class Known : std::uint8_t { Nothing, Clear, Blocked, Void };
  struct Look {
    Known known = Known::Nothing;
    bool seen = false;
  };

  Look& look_at(Point offset) { return window_[offset + Point{reach_, reach_}]; }

  Known examine(Point offset) const {
    const Point cell = origin_ + offset;
    if (offset.x * offset.x + offset.y * offset.y > radius_squared_ || !map_.has_ground(cell)) return Known::Void;
    return test_(cell).blocks() ? Known::Blocked : Known::Clear;
  }

  void sweep(Point outward, int depth, Slope from, Slope to) {
    if (depth > reach_) return;
    const Point across{outward.y, outward.x};
    const int first = floor_div(2 * depth * from.columns + from.depth, 2 * from.depth);
    const int last = -floor_div(to.depth - 2 * depth * to.columns, 2 * to.depth);
    bool in_opening = false;
    for (int column = first; column <= last; ++column) {
      const Point offset = outward * depth + across * column;
      Look& look = look_at(offset);
      if (look.known == Known::Nothing) look.known = examine(offset);
      if (look.known == Known::Clear) {
        if (!in_opening && column > first) from = edge_before(column, depth);
        look.seen |= column * from.depth >= depth * from.columns && column * to.depth <= depth * to.columns;
      } else {
        if (in_opening) sweep(outward, depth + 1, from, edge_before(column, depth));
        look.seen = look.known == Known::Blocked;
      }
      in_opening = look.known == Known::Clear;
    }
    if (in_opening) sweep(outward, depth + 1, from, to);
  }

  std::vector<Point> seen_by_rings() {
    std::vector<Point> cells;
    cells.reserve(static_cast<std::size_t>(window_.bounds().area()));
    if (map_.has_ground(origin_)) cells.push_back(origin_);
    for (int ring = 1; ring <= reach_; ++ring) {
      for (const Point outward : side_steps) {
        const Point along{-outward.y, outward.x};
        for (int column = 1 - ring; column <= ring; ++column) {
          const Point offset = outward * ring + along * column;
          if (look_at(offset).seen) cells.push_back(origin_ + offset);
        }
      }
    }
    return cells;
  }

  const Map& map_;
  Point origin_;
  int reach_;
  double radius_squared_;
  SightTest test_;
  /// The square around the origin.
  Grid<Look> window_;
};

}  // namespace

std::vector<Point> field_of_view(const Map& map, Point origin, double radius, SightTest test) {
  if (!map.contains(origin)) return {};
  return ShadowCaster{map, origin, radius, test}.cast();
}

}  // namespace tarnwick
