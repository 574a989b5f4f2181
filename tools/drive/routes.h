#pragma once

#include <set>
#include <vector>

#include "game/base/fwd.h"
#include "util/grid.h"

namespace tarnwick {

/// The bot's map of the world: how to get from the current actor to anywhere, through doors and over stairs.
class Routes {
 public:
  /// Never steps on a cell of `barred`, nor takes stairs there or to there, nor goes through a door that the party
  /// cannot unlock.
  Routes(const Game& game, const std::set<Point>& barred);

  /// Nearest first. Whatever can be reached from a neighbouring cell
  /// is among them.
  const std::vector<Point>& cells() const { return cells_; }
  bool reaches(Point cell) const { return steps_[cell] != unreached; }
  int steps_to(Point cell) const { return steps_[cell]; }
  /// Without its start. After stairs it goes on from where they lead.
  std::vector<Point> way_to(Point cell) const;

 private:
  static constexpr int unreached = -1;

  void reach(Point cell, Point from);

  Grid<int> steps_;
  Grid<Point> came_from_;
  std::vector<Point> cells_;
};

/// Null when the cell has none.
EntityRef stairs_at(const Game& game, Point cell);
/// A door that is not open, or a secret one.
EntityRef shut_door_at(const Game& game, Point cell);
/// Whether the party holds the key to a locked door or chest, or can pick its lock; true when it is not locked.
bool can_unlock(const Game& game, Entity& locked);

}  // namespace tarnwick
