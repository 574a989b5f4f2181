/*
 * Splits the ground among its clearings, then measures what each region got. `Owners` hands out
 * cells by a breadth-first spread with one queue for all regions, so they grow in step and a cell
 * goes to whichever gets there first. `divide_into_regions` collects points and alcoves from it,
 * and then works out rects and neighbours, which need both.
 */
#include "host/growers/shaping/regions.h"

#include <algorithm>

#include "host/growers/grid_operations.h"
#include "host/growers/shaping/ground.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int nobody = -1;
constexpr int least_region_rect = 5;
constexpr int least_alcove_rect = 3;
constexpr int longest_side = 11;
constexpr int most_rects = 3;

/// Which region each cell belongs to, found by spreading from all the hearts at the same pace.
class Owners {
 public:
  explicit Owners(const Ground& ground)
      : ground_{ground}, owners_{ground.map.size(), nobody}, alcove_at_{ground.map.size(), nobody} {
    for (int alcove = 0; alcove < length(ground.alcoves); ++alcove) {
      for (const Point cell : ground.alcoves[alcove]) alcove_at_[cell] = alcove;
    }
    Grid<int> clearing_at{ground.map.size(), nobody};
    for (int region = 0; region < length(ground.clearings); ++region) {
      for (const Point cell : ground.clearings[region].cells) clearing_at[cell] = region;
      take(ground.clearings[region].heart, region);
    }
    // The first pass stays with the region's own clearing, so that the second starts from whole
    // clearings. Without it a large clearing could lose its outer cells to a nearby heart.
    spread([&](Point cell, int region) { return clearing_at.value_or(cell, nobody) == region; });
    spread([](Point, int) { return true; });
  }

  int operator[](Point cell) const { return owners_.value_or(cell, nobody); }
  bool is_in_alcove(Point cell) const { return alcove_at_[cell] != nobody; }

 private:
  template <class Test>
  void spread(Test may_take) {
    // `take` appends to `taken_` during the loop, which makes it a queue. It is walked by index,
    // and the cell is copied, because an append can move the storage.
    for (std::size_t done = 0; done < taken_.size(); ++done) {
      const Point cell = taken_[done];
      for (const Point step : side_steps) {
        if (may_take(cell + step, owners_[cell])) take(cell + step, owners_[cell]);
      }
    }
  }

  void take(Point cell, int region) {
    if ((*this)[cell] != nobody || !ground_.is_walkable(cell) || cells::is_door(ground_.meta[cell])) return;
    const auto own = [&](Point owned) {
      owners_[owned] = region;
      taken_.push_back(owned);
    };
    // The first region to touch an alcove takes it whole, and the spread goes on from all its
    // cells.
    if (!is_in_alcove(cell)) return own(cell);
    for (const Point alcove_cell : ground_.alcoves[alcove_at_[cell]]) own(alcove_cell);
  }

  const Ground& ground_;
  Grid<int> owners_;
  Grid<int> alcove_at_;
  std::vector<Point> taken_;
};

Rect largest_square(const Grid<int>& free) {
  Grid<int> sides{free.size()};
  Rect best;
  for (const Point cell : free.bounds()) {
    if (!free[cell]) continue;
    const auto side_at = [&](Point step) { return sides.value_or(cell + step, 0); };
    // `sides` holds the side of the largest free square whose bottom right corner is the cell.
    // Neighbours with 2, 2 and 1 give 2 here. The scan must reach those three neighbours before
    // the cell itself.
    const int side = sides[cell] = 1 + std::min({side_at({-1, 0}), side_at({0, -1}), side_at({-1, -1})});
    if (side > best.w) best = {cell.x - side + 1, cell.y - side + 1, side, side};
  }
  // A square that is too large is trimmed about its middle: a side of 14 has an excess of 3, so
  // the origin moves by 1 and the side becomes 11.
  const int excess = std::max(0, best.w - longest_side);
  return {best.x + excess / 2, best.y + excess / 2, best.w - excess, best.h - excess};
}

/// `largest_square` finds the topmost, leftmost square, so there is only room to the right or below.
Rect lengthened(Rect rect, const Grid<int>& free) {
  // At most one of the two loops below gets anywhere: if both sides could grow, a larger square
  // would have been free.
  const auto is_free = [&](Rect strip) {
    return cells_where(strip, [&](Point cell) { return !free.value_or(cell, false); }).empty();
  };
  while (rect.w < longest_side && is_free({rect.right(), rect.y, 1, rect.h})) ++rect.w;
  while (rect.h < longest_side && is_free({rect.x, rect.bottom(), rect.w, 1})) ++rect.h;
  return rect;
}

std::vector<Rect> rects_within(const std::vector<Point>& area, int least_side) {
  const Rect box = bounding_rect(area);
  Grid<int> free{box.size()};
  for (const Point cell : area) free[cell - box.origin()] = true;

  std::vector<Rect> rects;
  while (length(rects) < most_rects) {
    const Rect square = largest_square(free);
    if (square.w < least_side) break;
    const Rect rect = lengthened(square, free);
    rects.push_back(rect.moved(box.origin()));
    // The margin of one cell keeps later rects from touching this one.
    free.fill(RectInset(rect, -1, -1), false);
  }
  // Squares are found largest first, but lengthening can change the order of area: 6 by 11 beats 7
  // by 7.
  return sorted(rects, [](Rect a, Rect b) { return a.area() > b.area(); });
}

void find_rects(const Ground& ground, const Owners& owners, GrownRegion& region) {
  const auto is_usable = [&](Point cell) { return ground.is_dry(cell) && !ground.kept_clear[cell]; };
  const auto usable = filtered(region.points, is_usable);
  region.rects =
      rects_within(filtered(usable, [&](Point cell) { return !owners.is_in_alcove(cell); }), least_region_rect);
  // Rects that reach into alcoves are a last resort, for a region with no room elsewhere.
  if (region.rects.empty()) region.rects = rects_within(usable, least_region_rect);
  for (GrownAlcove& alcove : region.alcoves) {
    alcove.rects = rects_within(filtered(alcove.cells, is_usable), least_alcove_rect);
  }
}

void find_neighbours(const Ground& ground, const Owners& owners, GrownRegion& region) {
  for (const Point cell : region.points) {
    for (const Point step : side_steps) {
      // A door belongs to nobody, so the region behind it is looked up one cell further on.
      const int reach = cells::is_door(ground.meta.value_or(cell + step, 0)) ? 2 : 1;
      const int other = owners[cell + step * reach];
      if (other != nobody && other != owners[cell] && !has_item(region.adjacent, other))
        region.adjacent.push_back(other);
    }
  }
}

}  // namespace

std::vector<GrownRegion> divide_into_regions(const Ground& ground) {
  const Owners owners{ground};
  std::vector<GrownRegion> regions(ground.clearings.size());
  for (const Point cell : ground.bounds()) {
    if (owners[cell] != nobody) regions[owners[cell]].points.push_back(cell);
  }
  // This comes before `find_rects`, which fills in the rects of the alcoves added here. The first
  // cell can speak for the whole alcove because `take` hands it over in one go; an alcove must
  // therefore have cells.
  for (const auto& alcove : ground.alcoves) {
    if (owners[alcove.front()] != nobody) regions[owners[alcove.front()]].alcoves.push_back({.cells = alcove});
  }
  for (GrownRegion& region : regions) {
    find_rects(ground, owners, region);
    find_neighbours(ground, owners, region);
  }
  return regions;
}

}  // namespace tarnwick
