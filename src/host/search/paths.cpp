#include "host/search/paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

#include "host/map/map.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr std::array<Point, 8> compass{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// Eighths of a circle away from the bearing, the widest first.
constexpr std::array<int, 8> turns{4, 5, 3, 6, 2, 7, 1, 0};

/// Whether all eight neighbours are on the map too.
bool is_inside(Size size, Point cell) { return cell.x > 0 && cell.y > 0 && cell.x < size.w - 1 && cell.y < size.h - 1; }

template <std::size_t count>
std::array<std::ptrdiff_t, count> offsets_of(const std::array<Point, count>& steps, Size size) {
  std::array<std::ptrdiff_t, count> offsets{};
  for (std::size_t index = 0; index < count; ++index) {
    offsets[index] = static_cast<std::ptrdiff_t>(steps[index].y) * size.w + steps[index].x;
  }
  return offsets;
}

int steps_between(Point a, Point b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

/// The point of the compass that keeps closest to the straight line.
int bearing(Point from, Point to) {
  const Point way = to - from;
  const int length = steps_between(from, to);
  const auto part = [length](int offset) { return 2 * std::abs(offset) > length ? sign(offset) : 0; };
  static constexpr int by_step[3][3] = {{5, 6, 7}, {4, 0, 0}, {3, 2, 1}};
  return by_step[part(way.y) + 1][part(way.x) + 1];
}

/// Replaces a step aside and back by two straight ones, where those cost no more.
void straighten(std::vector<Point>& path, Point start, StepCost cost) {
  for (std::size_t index = 0; index + 1 < path.size(); ++index) {
    const Point before = index == 0 ? start : path[index - 1];
    const Point after = path[index + 1];
    const Point span = after - before;
    const Point middle = before + Point{span.x / 2, span.y / 2};
    if (span.x % 2 != 0 || span.y % 2 != 0 || middle == path[index]) continue;
    const int in = cost(before, middle);
    const int out = cost(middle, after);
    if (in > 0 && out > 0 && in + out <= cost(before, path[index]) + cost(path[index], after)) path[index] = middle;
  }
}

}  // namespace

std::array<std::array<Paths::Way, 8>, 8> Paths::ways_by_bearing(Size size) {
  std::array<std::array<Way, 8>, 8> ways{};
  for (std::size_t ahead = 0; ahead < compass.size(); ++ahead) {
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
      const auto direction =
          static_cast<std::uint8_t>((ahead + static_cast<std::size_t>(turns[turn])) % compass.size());
      const Point step = compass[direction];
      ways[ahead][turn] = {step, static_cast<std::ptrdiff_t>(step.y) * size.w + step.x, direction};
    }
  }
  return ways;
}

// A*, with one bucket for each estimate of the whole way's cost. A bucket gives up its newest cell first, which is the
// one that heads most directly for the goal: on open ground nothing beside the path is expanded.
std::vector<Point> Paths::find(Point start, Point goal, StepCost cost, std::optional<int> step_limit) {
  if (!map_.contains(start) || !map_.contains(goal)) return {};
  begin_search(start);
  const int least_total = steps_between(start, goal);
  for (std::size_t bucket = 0; bucket < buckets_used_; ++bucket) {
    while (!buckets_[bucket].empty()) {
      const Point cell = buckets_[bucket].back();
      buckets_[bucket].pop_back();
      if (cell == goal) {
        std::vector<Point> path = trace_back(start, goal);
        straighten(path, start, cost);
        return path;
      }
      if (std::exchange(nodes_[cell].expanded, true)) continue;
      expand_towards(goal, cell, least_total, step_limit.value_or(std::numeric_limits<int>::max()), cost);
    }
  }
  return {};
}

std::vector<ReachedCell> Paths::reachable(Point centre, double range, StepCost cost) {
  return spread(centre, range, [cost](Point from, Point step, int cost_so_far) {
    const int price = cost(from, from + step);
    return price > 0 ? cost_so_far + price : closed;
  });
}

std::vector<ReachedCell> Paths::spread(Point centre, double range, SpreadCost cost) {
  std::vector<ReachedCell> reached;
  if (!map_.contains(centre)) return reached;
  begin_search(centre);
  for (std::size_t bucket = 0; bucket < buckets_used_; ++bucket) {
    for (std::size_t index = 0; index < buckets_[bucket].size(); ++index) {
      const Point cell = buckets_[bucket][index];
      if (std::exchange(nodes_[cell].expanded, true)) continue;
      reached.push_back({cell, nodes_[cell].cost});
      spread_from(cell, range, cost);
    }
  }
  return reached;
}

void Paths::begin_search(Point start) {
  if (++search_ == 1) {
    nodes_ = Grid<Node>{map_.size()};
    ways_ = ways_by_bearing(map_.size());
    neighbour_offsets_ = offsets_of(neighbour_steps, map_.size());
  }
  for (std::size_t bucket = 0; bucket < buckets_used_; ++bucket) buckets_[bucket].clear();
  buckets_used_ = 0;
  nodes_[start] = {.search = search_};
  enqueue(start, 0);
}

inline void Paths::enqueue(Point cell, int priority) {
  const auto bucket = static_cast<std::size_t>(priority);
  if (bucket >= buckets_used_) open_buckets(bucket + 1);
  buckets_[bucket].push_back(cell);
}

void Paths::open_buckets(std::size_t count) {
  buckets_used_ = count;
  if (buckets_.size() < count) buckets_.resize(count);
}

// Every cell of a search passes through here, so it does what it can once: the order of the neighbours comes from a
// table, and only a cell at the edge of the map tests whether they are on it.
void Paths::expand_towards(Point goal, Point cell, int least_total, int step_limit, StepCost cost) {
  Node* const here = &nodes_[cell];
  const bool inside = is_inside(nodes_.size(), cell);
  const int cost_so_far = here->cost;
  const auto steps = static_cast<std::uint16_t>(here->steps + 1);
  const int steps_allowed = step_limit - steps;
  const std::uint32_t search = search_;
  for (const Way& way : ways_[static_cast<std::size_t>(bearing(cell, goal))]) {
    if (!inside && !nodes_.contains(cell + way.step)) continue;
    Node& node = here[way.offset];
    const int best = node.search == search ? node.cost : closed;
    if (best <= cost_so_far + 1) continue;
    const Point next = cell + way.step;
    const int steps_left = steps_between(next, goal);
    if (steps_left > steps_allowed) continue;
    const int price = cost(cell, next);
    if (price <= 0) {
      // Each of the eight neighbours of a tree would ask about it again.
      if (price == walled && node.search != search) node = {.search = search, .cost = walled};
      continue;
    }
    if (cost_so_far + price >= best) continue;
    node = {.search = search, .cost = cost_so_far + price, .steps = steps, .direction = way.direction};
    enqueue(next, cost_so_far + price + steps_left - least_total);
  }
}

void Paths::spread_from(Point cell, double range, SpreadCost cost) {
  Node* const here = &nodes_[cell];
  const bool inside = is_inside(nodes_.size(), cell);
  const int cost_so_far = here->cost;
  for (std::size_t index = 0; index < neighbour_steps.size(); ++index) {
    const Point next = cell + neighbour_steps[index];
    if (!inside && !nodes_.contains(next)) continue;
    Node& node = here[neighbour_offsets_[index]];
    if (best_cost(node) <= cost_so_far) continue;
    const int total = std::max(cost(cell, neighbour_steps[index], cost_so_far), cost_so_far);
    if (total > range || total >= best_cost(node)) continue;
    node = {.search = search_, .cost = total};
    enqueue(next, total);
  }
}

std::vector<Point> Paths::trace_back(Point start, Point goal) const {
  std::vector<Point> path;
  path.reserve(static_cast<std::size_t>(nodes_[goal].steps));
  for (Point cell = goal; cell != start; cell = cell - compass[nodes_[cell].direction]) path.push_back(cell);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<Point> cells_of(const std::vector<ReachedCell>& reached) {
  return transformed_array(reached, [](const ReachedCell& each) { return each.cell; });
}

}  // namespace tarnwick
