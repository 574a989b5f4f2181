/*
 * Finds cheap ways over the ground, digs them, and makes sure that everything walkable hangs
 * together. `WaySearch` does the searching for any cost function; `digging_cost` supplies the one
 * that suits digging. `join_up` combines them: it searches from each cut-off stretch to what is
 * already joined, digs the result, counts it as joined for the next stretch, and finally fills in
 * the rest.
 */
#include "host/growers/shaping/ways.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>

#include "host/growers/shaping/ground.h"
#include "host/growers/shaping/shapes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The lengths stand about as 1 to 1.4, in whole numbers so that totals stay exact. At a cost of 4
// a diagonal adds 28, and two side steps add 40.
constexpr int straight_length = 5;
constexpr int diagonal_length = 7;
constexpr int widest_detour = 12;
constexpr int least_worth_joining = 25;
constexpr double trail_width = 1.3;

/// Dijkstra's search. It steps diagonally, which rounds the bends, but only where it could also go round by the sides.
class WaySearch {
 public:
  WaySearch(Rect area, const WayCost& cost) : area_{area}, cost_{cost}, visits_{area.size()} {}

  Way run(const std::vector<Point>& starts, const CellTest& is_goal) {
    // Starts are free and their cost is not asked for, so a way may begin on a barred cell. A
    // start is its own predecessor, which is how `way_to` knows where to stop.
    for (const Point start : starts) {
      if (area_.contains(start)) offer(start, start, 0);
    }
    while (!frontier_.empty()) {
      const auto [total, cell] = frontier_.top();
      frontier_.pop();
      // A cell is queued again whenever a cheaper total turns up, and its older entries are
      // dropped here.
      if (total > visit(cell).total) continue;
      // The goal is tested when it leaves the queue, not when it is offered, since only then is
      // its total final. This holds as long as no cost is negative, and negative values also serve
      // as marks below.
      if (is_goal(cell)) return way_to(cell);
      step_from(cell, total);
    }
    return {};
  }

 private:
  static constexpr int unknown = -2;
  static constexpr int barred = -1;

  struct Visit {
    int total = std::numeric_limits<int>::max();
    Point previous;
    /// What the cost function answered, kept since each cell is asked about from all its neighbours.
    int cost = unknown;
  };
  using Entry = std::pair<int, Point>;

  Visit& visit(Point cell) { return visits_[cell - area_.origin()]; }
  std::optional<int> cost_of(Point cell) {
    if (!area_.contains(cell)) return std::nullopt;
    int& cost = visit(cell).cost;
    if (cost == unknown) cost = cost_(cell).value_or(barred);
    return cost == barred ? std::nullopt : std::optional{cost};
  }

  void offer(Point cell, Point previous, int total) {
    Visit& seen = visit(cell);
    if (total >= seen.total) return;
    seen.total = total;
    seen.previous = previous;
    frontier_.emplace(total, cell);
  }

  void step_from(Point cell, int total) {
    std::array<std::optional<int>, side_steps.size()> sides;
    for (std::size_t side = 0; side < sides.size(); ++side) sides[side] = cost_of(cell + side_steps[side]);
    for (std::size_t side = 0; side < sides.size(); ++side) {
      if (!sides[side]) continue;
      offer(cell + side_steps[side], cell, total + *sides[side] * straight_length);
      // Neighbouring entries of `side_steps` must be at right angles, or the sum of the two would
      // not be a corner.
      const std::size_t next_side = (side + 1) % sides.size();
      if (!sides[next_side]) continue;
      const Point corner = cell + side_steps[side] + side_steps[next_side];
      if (const auto cost = cost_of(corner)) offer(corner, cell, total + *cost * diagonal_length);
    }
  }

  Way way_to(Point goal) {
    Way way{goal};
    for (Point cell = goal; visit(cell).previous != cell; cell = way.back()) {
      const Point previous = visit(cell).previous;
      // A diagonal is replaced by two side steps, by way of the cheaper cell. From (3, 3) to (4,
      // 4) that is (3, 4) or (4, 3). Both have a cost, because `step_from` goes diagonally only
      // when they do.
      if (previous.x != cell.x && previous.y != cell.y) {
        const Point one_side{previous.x, cell.y};
        const Point other_side{cell.x, previous.y};
        way.push_back(*cost_of(one_side) <= *cost_of(other_side) ? one_side : other_side);
      }
      way.push_back(previous);
    }
    std::reverse(way.begin(), way.end());
    return way;
  }

  Rect area_;
  // This is a reference, so the cost function must outlive the search.
  const WayCost& cost_;
  Grid<Visit> visits_;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier_;
};

std::vector<std::vector<Point>> walkable_stretches(const Ground& ground) {
  return connected_regions(ground.map.size(), [&](Point cell) { return ground.is_walkable(cell); });
}

void fill_in_cut_off_ground(Ground& ground, Point home) {
  for (const auto& stretch : walkable_stretches(ground)) {
    if (has_item(stretch, home)) continue;
    // Only walkable cells get here, so one that is not dry is water. It turns deep instead of
    // solid.
    for (const Point cell : stretch) ground.map[cell] = ground.is_dry(cell) ? ground.solid : cells::WATER_DEEP;
  }
}

}  // namespace

Way cheapest_way(Rect area, const std::vector<Point>& starts, const CellTest& is_goal, const WayCost& cost) {
  return WaySearch{area, cost}.run(starts, is_goal);
}

Way way_between(const Ground& ground, Point from, Point to, const WayCost& cost) {
  // No way can leave this area, so the result is empty if the sole route needs a wider detour.
  const Rect area = overlap(RectInset(bounding_rect({from, to}), -widest_detour, -widest_detour), ground.bounds());
  const auto is_goal = [&](Point cell) { return cell == to; };
  return cheapest_way(area, {from}, is_goal, cost);
}

WayCost digging_cost(const Ground& ground) {
  // The function holds a reference: `ground` must outlive it, and digging done between calls
  // changes its answers.
  return [&ground](Point cell) -> std::optional<int> {
    constexpr int smooth_cost = 4;
    constexpr int rough_cost = 100;
    constexpr int open_cost = 14;
    constexpr int water_cost = 70;
    constexpr int border_berth = 4;
    if (ground.is_claimed(cell)) return std::nullopt;
    // Water has one flat cost whatever its roughness, and is tested before the border, where it
    // would cost more.
    if (cells::is_water(ground.map[cell])) return water_cost;
    // A way that ran along the border would come out ruler-straight.
    if (!RectInset(ground.bounds(), border_berth, border_berth).contains(cell)) return rough_cost;
    if (ground.map[cell] != ground.solid) return open_cost;
    const double roughness = ground.roughness[cell];
    // A roughness of 0.5 costs 4 + 25 = 29. Below about 0.32 solid ground is cheaper than open
    // ground, so new ways tend to break fresh ground there.
    return smooth_cost + static_cast<int>(rough_cost * roughness * roughness);
  };
}

void dig_way(Ground& ground, const Way& way, double widest) {
  for (const Point middle : way) {
    // With a `widest` of 1.3, a roughness of 0.5 leaves a radius of 0.65 and so just the middle
    // cell, while 0.2 leaves 1.04 and takes in its side neighbours.
    for (const Point cell : disc(middle, widest * (1 - ground.roughness[middle]))) {
      ground.dig(cell);
      // `dig` opens untouched solid cells and leaves water alone, so deep water needs this step of
      // its own.
      if (!ground.is_claimed(cell) && ground.map[cell] == cells::WATER_DEEP) ground.map[cell] = cells::WATER_SHALLOW;
    }
  }
}

std::vector<std::pair<int, int>> links_between(const std::vector<Point>& sites, double directness) {
  std::vector<std::pair<int, int>> links;
  for (int a = 0; a < length(sites); ++a) {
    for (int b = a + 1; b < length(sites); ++b) {
      const double direct = Distance(sites[a], sites[b]);
      const auto lies_between = [&](Point third) {
        if (third == sites[a] || third == sites[b]) return false;
        const double longer = std::max(Distance(sites[a], third), Distance(sites[b], third));
        const double shorter = std::min(Distance(sites[a], third), Distance(sites[b], third));
        // Take sites 10 apart and a third at 9 and 5 from them. A `directness` of 0 compares 81
        // with 100 and drops the link; 1 compares 106 with 100 and keeps it.
        return longer * longer + directness * shorter * shorter < direct * direct;
      };
      if (!any_of(sites, lies_between)) links.emplace_back(a, b);
    }
  }
  return links;
}

void join_up(Ground& ground, Point home) {
  const auto stretches = walkable_stretches(ground);
  Grid<std::uint8_t> joined{ground.map.size()};
  const auto join = [&](const std::vector<Point>& area) {
    for (const Point cell : area) joined[cell] = true;
  };
  const auto is_joined = [&](Point cell) { return joined[cell] != 0; };
  const auto is_dry = [&](Point cell) { return ground.is_dry(cell); };

  for (const auto& stretch : stretches) {
    // `home` must be walkable. Otherwise nothing counts as joined, no trail finds a goal, and all
    // the walkable ground is filled in at the end.
    if (has_item(stretch, home)) join(stretch);
  }
  for (const auto& stretch : stretches) {
    // Only dry cells count, so a wide stretch of shallows with little shore is not worth a trail.
    if (is_joined(stretch.front()) || count_where(stretch, is_dry) < least_worth_joining) continue;
    const Way trail = cheapest_way(ground.bounds(), stretch, is_joined, digging_cost(ground));
    if (trail.empty()) continue;
    dig_way(ground, trail, trail_width);
    // The trail is joined too, so later stretches may end at it instead of going all the way.
    join(trail);
    join(stretch);
  }
  // The stretches are worked out afresh in there, since the trails have changed them.
  fill_in_cut_off_ground(ground, home);
}

}  // namespace tarnwick
