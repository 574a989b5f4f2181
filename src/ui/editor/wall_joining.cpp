/*
 * Picks the brick piece for a cell by testing its four sides and using the result as an index into
 * a table of shapes. Existing walls, planned walls and high ground can all count as neighbours to
 * join.
 */
#include "ui/editor/wall_joining.h"

#include <cmath>

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/generators/templates/area_block.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The order fixes the bits: the first side counts 1, the last 8, and the table of shapes relies on
// it.
constexpr Point sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
/// By the sum of 1, 2, 4 and 8 for the sides that join. A piece of one letter is named for its free end.
constexpr const char* shapes[] = {"EW", "S",  "N",  "NS",  "E",  "NW",  "SW",  "NSW",
                                  "W",  "NE", "ES", "NES", "EW", "NEW", "ESW", "NESW"};

bool joins(const Game& game, Point cell, Point neighbour, const std::vector<Point>& planned) {
  if (!game.map.contains(neighbour)) return false;
  const double rise = game.map.level(neighbour) - game.map.level(cell);
  const bool walled = wall_piece_at(game, neighbour) || has_item(planned, neighbour);
  // Ground 4 or more higher joins even without a wall. A wall joins from 4 below upwards, so one
  // that lies 5 lower does not.
  return rise >= wall_joining_step || (walled && std::abs(rise) <= wall_joining_step);
}

}  // namespace

EntityRef wall_piece_at(const Game& game, Point cell) {
  const EntityRef wall = entity_at(game, cell, Layer::Wall);
  return wall && is_wall_piece(*wall) ? wall : nullptr;
}

EntityRef get_wall(const Game& game, Point cell, const std::vector<Point>& planned) {
  // If the first and third sides join, the sum is 1 + 4 = 5 and the piece is "wall1brickNW".
  int joined = 0;
  for (int side = 0; side < length(sides); ++side) {
    if (joins(game, cell, cell + sides[side], planned)) joined += 1 << side;
  }
  return game.objects.make(fmt::format("wall1brick{}", shapes[joined]));
}

}  // namespace tarnwick
