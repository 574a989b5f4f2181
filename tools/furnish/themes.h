#pragma once

#include <string>
#include <vector>

#include "plan.h"

namespace tarnwick {

/// What hangs on the left wall, and the same thing for the top wall.
struct WallFitting {
  std::string left;
  std::string top;
  /// A room has one of these at most, however many places its walls have.
  bool once = false;
};

/// What a kind of room is furnished with.
struct Theme {
  std::string name;
  std::string floor;
  /// The colour of its rug; empty for none.
  std::string rug;
  /// For the middle of the room, the grandest first. The last is of one cell.
  std::vector<Sketch> centrepieces;
  /// These stand against the walls.
  std::vector<Sketch> furniture;
  /// Hung in turn, so the first are in every room, and again from the start while places are left.
  std::vector<WallFitting> fittings;
  /// Lights and litter, which are in nobody's way.
  std::vector<std::string> oddments;
  /// Its rooms take turns to have one of these lying about.
  std::vector<std::string> books;
};

const std::vector<Theme>& themes();

}  // namespace tarnwick
