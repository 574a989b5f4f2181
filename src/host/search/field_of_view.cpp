#include "host/search/field_of_view.h"

#include <algorithm>
#include <cmath>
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

/// Void and Clear are the kept answers themselves, so that they are read without a branch.
enum class Known : std::uint8_t {
  Void = 0,
  Clear = KeptOpacity::ground,
  Blocked = KeptOpacity::ground | KeptOpacity::blocking,
  Nothing = KeptOpacity::blocking,
};

/// Whether cells with ground block, from a test. It is asked only about the cells that the sweep reaches.
class AskedCells {
 public:
  static constexpr bool known_at_once = false;

  AskedCells(const Map& map, SightTest test) : map_{map}, test_{test} {}

  Known operator()(Point cell) const {
    if (!map_.has_ground(cell)) return Known::Void;
    return test_(cell).blocks() ? Known::Blocked : Known::Clear;
  }

 private:
  const Map& map_;
  SightTest test_;
};

/// The same from the answers kept, which are cheap enough to read for the whole window before the sweep.
class KeptCells {
 public:
  static constexpr bool known_at_once = true;

  KeptCells(const Map& map, const KeptOpacity& kept) : size_{map.size()}, kept_{kept} {}

  /// Of `count` cells rightward from `first`, those on the map.
  void learn_row(Point first, int count, Known* known) const {
    if (first.y < 0 || first.y >= size_.h) return;
    const int begin = std::max(0, -first.x);
    const int end = std::min(count, size_.w - first.x);
    // From the first cell on the map, so that no pointer runs before the row's start.
    const std::uint8_t* answers = kept_.row(first.y) + (first.x + begin);
    constexpr std::uint8_t known_bits = KeptOpacity::ground | KeptOpacity::blocking;
    for (int each = begin; each < end; ++each) known[each] = static_cast<Known>(answers[each - begin] & known_bits);
  }

 private:
  Size size_;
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
        known_(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_),
               Cells::known_at_once ? Known::Void : Known::Nothing),
        seen_(known_.size()) {
    if constexpr (Cells::known_at_once) learn_window();
  }

  std::vector<Point> cast() {
    for (const Point outward : side_steps) sweep(outward, 1, {-1, 1}, {1, 1});
    return seen_by_rings();
  }

 private:
  /// Where in the window the offset from the origin lies. A step along a row adds stride_of() of its direction.
  int index_of(Point offset) const { return (offset.y + reach_) * side_ + offset.x + reach_; }
  int stride_of(Point step) const { return step.y * side_ + step.x; }

  /// What examine() would answer for every cell of the window, a row at a time. The window starts out void.
  void learn_window() {
    for (int y = -reach_; y <= reach_; ++y) {
      // The widest reach of the row within the radius, as examine() tests it.
      int half = std::min(reach_, floor_int(std::sqrt(std::max(0.0, radius_squared_ - y * y))));
      while (half >= 0 && half * half + y * y > radius_squared_) --half;
      while (half < reach_ && (half + 1) * (half + 1) + y * y <= radius_squared_) ++half;
      if (half >= 0)
        cells_.learn_row(origin_ + Point{-half, y}, 2 * half + 1,
                         &known_[static_cast<std::size_t>(index_of({-half, y}))]);
    }
  }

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
      const auto at = static_cast<std::size_t>(row + column * stride);
      Known& known = known_[at];
      if constexpr (!Cells::known_at_once) {
        if (known == Known::Nothing) known = examine(outward * depth + across * column);
      }
      if (known == Known::Clear) {
        if (!in_opening && column > first) from = edge_before(column, depth);
        seen_[at] |= column * from.depth >= depth * from.columns && column * to.depth <= depth * to.columns;
      } else {
        if (in_opening) sweep(outward, depth + 1, from, edge_before(column, depth));
        seen_[at] = known == Known::Blocked;
      }
      in_opening = known == Known::Clear;
    }
    if (in_opening) sweep(outward, depth + 1, from, to);
  }

  std::vector<Point> seen_by_rings() const {
    std::vector<Point> cells(seen_.size());
    // Every cell is written, but only a seen one is kept: a branch on it would be mispredicted often.
    std::size_t kept = map_.has_ground(origin_) ? 1 : 0;
    cells[0] = origin_;
    for (int ring = 1; ring <= reach_; ++ring) {
      for (const Point outward : side_steps) {
        const Point along{-outward.y, outward.x};
        const int middle = index_of(outward * ring);
        const int stride = stride_of(along);
        for (int column = 1 - ring; column <= ring; ++column) {
          cells[kept] = origin_ + outward * ring + along * column;
          kept += seen_[static_cast<std::size_t>(middle + column * stride)];
        }
      }
    }
    cells.resize(kept);
    return cells;
  }

  const Map& map_;
  Point origin_;
  int reach_;
  double radius_squared_;
  Cells cells_;
  /// The square around the origin, row by row: what each cell does to sight, and whether it is seen, 1 or 0.
  int side_;
  std::vector<Known> known_;
  std::vector<std::uint8_t> seen_;
};

}  // namespace

std::vector<Point> field_of_view(const Map& map, Point origin, double radius, SightTest test) {
  if (!map.contains(origin)) return {};
  return ShadowCaster{map, origin, radius, AskedCells{map, test}}.cast();
}

std::vector<Point> field_of_view(const Map& map, Point origin, double radius, KeptOpacity& kept, SightTest test) {
  if (!map.contains(origin)) return {};
  kept.renew(square_around(origin, reach_of(map, radius)), test);
  return ShadowCaster{map, origin, radius, KeptCells{map, kept}}.cast();
}

}  // namespace tarnwick
