#pragma once

#include <functional>
#include <set>
#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"

namespace tarnwick {

/// An effect that spreads from cell to cell, ring by ring. There is only ever one.
struct Wave {
  using Test = std::function<bool(Point)>;
  using Apply = std::function<void(Point)>;

  /// Those that have yet to spread.
  std::vector<Point> sources;
  std::set<Point> visited;
  /// Rings applied so far.
  int cur_dist = 0;
  Test test;
  Apply apply;
  /// Owned by the queue, so that a wave whose work was dropped is over.
  std::weak_ptr<Action> current;
};

/// Starts a wave that calls `apply` on the neighbours of `sources` that pass `test`, for five rings at most. `apply`
/// carries it on by calling this again with its own cell: while a wave runs, a call only adds its sources.
void Propagate(Game& game, const std::vector<Point>& sources, Wave::Test test, Wave::Apply apply);

}  // namespace tarnwick
