/*
 * Walks the columns and then the rows of the inset rectangle, which leaves the corners out: 3 x 3
 * gives 4 cells.
 */
#include "game/generators/rim.h"

namespace tarnwick {

std::vector<Point> rim_without_corners(Rect rect) {
  const Rect inner = RectInset(rect, 1, 1);
  std::vector<Point> cells;
  for (int x = inner.x; x < inner.right(); ++x) cells.insert(cells.end(), {{x, rect.y}, {x, inner.bottom()}});
  for (int y = inner.y; y < inner.bottom(); ++y) cells.insert(cells.end(), {{rect.x, y}, {inner.right(), y}});
  return cells;
}

}  // namespace tarnwick
