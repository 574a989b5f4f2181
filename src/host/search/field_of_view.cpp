#include "host/search/field_of_view.h"

#include <algorithm>
#include <cstdint>

#include "host/map/map.h"
#include "host/search/kept_opacity.h"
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

enum class Known : std::uint8_t { Nothing, Clear, Blocked, Void };

/// Whether cells with ground block, from a test.
class AskedCells {
 public:
  AskedCells(const Map& map, SightTest test) : map_{map}, test_{test} {}

  Known operator()(Point cell) const {
    if (!map_.has_ground(cell)) return Known::Void;
    return test_(cell).blocks() ? Known::Blocked : Known::Clear;
  }

 private:
  const Map& map_;
  SightTest test_;
};

/// The same from the answers kept.
class KeptCells {
 public:
  explicit KeptCells(const KeptOpacity& kept) : kept_{kept} {}

  Known operator()(Point cell) const {
    if (!kept_.has_ground(cell)) return Known::Void;
    return kept_.blocks(cell) ? Known::Blocked : Known::Clear;
  }

 private:
  const KeptOpacity& kept_;
};

int reach_of(const Map& map, double radius) {
  return floor_int(std::clamp<double>(radius, 0, std::max(map.size().w, map.size().h)));
}

/// Shadow casting: each quarter of the view is swept row by row outward, and blocking cells narrow or split the wedge
/// of sight. A clear cell is seen when its centre lies in the wedge, a blocking one when any part of it does.
template <class Cells>
class ShadowCaster {
 public:
  ShadowCaster(const Map& map, Point origin, double radius, Cells cells)
      : map_{map},
        origin_{origin},
        reach_{reach_of(map, radius)},
        radius_squared_{radius * radius},
        cells_{cells},
        side_{2 * reach_ + 1},
        window_(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_)) {}

  std::vector<Point> cast() {
    for (const Point outward : side_steps) sweep(outward, 1, {-1, 1}, {1, 1});
    return seen_by_rings();
  }

 private:
  struct Look {
    Known known = Known::Nothing;
    bool seen = false;
  };

  /// Where in the window the offset from the origin lies. A step along a row adds stride_of() of its direction.
  int index_of(Point offset) const { return (offset.y + reach_) * side_ + offset.x + reach_; }
  int stride_of(Point step) const { return step.y * side_ + step.x; }

  Known examine(Point offset) const {
    if (offset.x * offset.x + offset.y * offset.y > radius_squared_) return Known::Void;
    return cells_(origin_ + offset);
  }

  void sweep(Point outward, int depth, Slope from, Slope to) {
    if (depth > reach_) return;
    const Point across{outward.y, outward.x};
    const int first = floor_div(2 * depth * from.columns + from.depth, 2 * from.depth);
    const int last = -floor_div(to.depth - 2 * depth * to.columns, 2 * to.depth);
    const int row = index_of(outward * depth);
    const int stride = stride_of(across);
    bool in_opening = false;
    for (int column = first; column <= last; ++column) {
      Look& look = window_[static_cast<std::size_t>(row + column * stride)];
      if (look.known == Known::Nothing) look.known = examine(outward * depth + across * column);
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

  std::vector<Point> seen_by_rings() const {
    std::vector<Point> cells;
    cells.reserve(window_.size());
    if (map_.has_ground(origin_)) cells.push_back(origin_);
    for (int ring = 1; ring <= reach_; ++ring) {
      for (const Point outward : side_steps) {
        const Point along{-outward.y, outward.x};
        const int middle = index_of(outward * ring);
        const int stride = stride_of(along);
        for (int column = 1 - ring; column <= ring; ++column) {
          if (window_[static_cast<std::size_t>(middle + column * stride)].seen) {
            cells.push_back(origin_ + outward * ring + along * column);
          }
        }
      }
    }
    return cells;
  }

  const Map& map_;
  Point origin_;
  int reach_;
  double radius_squared_;
  Cells cells_;
  /// The square around the origin, row by row.
  int side_;
  std::vector<Look> window_;
};

}  // namespace

std::vector<Point> field_of_view(const Map& map, Point origin, double radius, SightTest test) {
  if (!map.contains(origin)) return {};
  return ShadowCaster{map, origin, radius, AskedCells{map, test}}.cast();
}

std::vector<Point> field_of_view(const Map& map, Point origin, double radius, KeptOpacity& kept, SightTest test) {
  if (!map.contains(origin)) return {};
  kept.renew(square_around(origin, reach_of(map, radius)), test);
  return ShadowCaster{map, origin, radius, KeptCells{kept}}.cast();
}

}  // namespace tarnwick
