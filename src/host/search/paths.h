#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "util/function_ref.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Map;

/// The price of a step to a neighbour on the map; 0 blocks it. Paths::walled blocks every step into `to`, from
/// whichever neighbour, so that a search for a way asks the other neighbours nothing about it.
using StepCost = FunctionRef<int(Point from, Point to)>;

/// The total cost after going from `from` to its neighbour `from + step`, or Paths::closed.
using SpreadCost = FunctionRef<int(Point from, Point step, int cost_so_far)>;

struct ReachedCell {
  Point cell;
  int cost = 0;

  friend bool operator==(const ReachedCell&, const ReachedCell&) = default;
};

/// Searches over a cell's eight neighbours. They share their working memory, so a cost function must not search.
class Paths {
 public:
  static constexpr int closed = 99999;
  static constexpr int walled = std::numeric_limits<int>::min();

  explicit Paths(const Map& map) : map_{map} {}

  /// The cheapest way, without its start and ending on its goal. Empty when there is none of at most `step_limit`
  /// steps.
  std::vector<Point> find(Point start, Point goal, StepCost cost, std::optional<int> step_limit = std::nullopt);

  /// The cells that cost no more than `range` to walk to: the centre, whatever stands on it, then cheapest first.
  std::vector<ReachedCell> reachable(Point centre, double range, StepCost cost);
  /// The same for something that spreads by a rule of its own.
  std::vector<ReachedCell> spread(Point centre, double range, SpreadCost cost);

 private:
  /// A step to a neighbour, and how far apart the two cells lie in the working memory.
  struct Way {
    Point step;
    std::ptrdiff_t offset = 0;
    std::uint8_t direction = 0;
  };

  /// What a search knows of a cell. It counts only while `search` is the running one, so nothing needs clearing. A
  /// walled cell costs `walled`, less than any way to it, so that no neighbour asks about it again.
  struct Node {
    std::uint32_t search = 0;
    int cost = 0;
    std::uint16_t steps = 0;
    std::uint8_t direction = 0;
    bool expanded = false;
  };

  void begin_search(Point start);
  void enqueue(Point cell, int priority);
  void open_buckets(std::size_t count);
  int best_cost(const Node& node) const { return node.search == search_ ? node.cost : closed; }
  /// For each bearing, the points of the compass in the order in which they are tried.
  static std::array<std::array<Way, 8>, 8> ways_by_bearing(Size size);
  void expand_towards(Point goal, Point cell, int least_total, int step_limit, StepCost cost);
  void spread_from(Point cell, double range, SpreadCost cost);
  std::vector<Point> trace_back(Point start, Point goal) const;

  const Map& map_;
  Grid<Node> nodes_;
  /// For each bearing, the steps to the neighbours in the order in which they are tried.
  std::array<std::array<Way, 8>, 8> ways_{};
  /// How far apart in `nodes_` a cell and each of its neighbours lie, in the order of neighbour_steps.
  std::array<std::ptrdiff_t, 8> neighbour_offsets_{};
  std::uint32_t search_ = 0;
  /// The cells still to expand, by priority.
  std::vector<std::vector<Point>> buckets_;
  std::size_t buckets_used_ = 0;
};

/// The cells alone, in the same order.
std::vector<Point> cells_of(const std::vector<ReachedCell>& reached);

}  // namespace tarnwick
