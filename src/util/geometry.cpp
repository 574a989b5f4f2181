/*
 * Works out middles, overlaps, distances and lines on whole-number cells.
 */
#include "util/geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "util/numbers.h"

namespace tarnwick {

// A rectangle 5 wide from x 10 has its middle at 12.
Point MiddleOfRect(Rect rect) { return {rect.x + floor_div(rect.w, 2), rect.y + floor_div(rect.h, 2)}; }

Rect overlap(Rect a, Rect b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  // Without the zero, spans 0 to 5 and 8 to 10 would give a width of -3.
  return {x, y, std::max(0, std::min(a.right(), b.right()) - x), std::max(0, std::min(a.bottom(), b.bottom()) - y)};
}

double Distance(Point a, Point b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

std::vector<Point> AdjacentSpaces(Point cell, Rect bounds) {
  return AdjacentSpaces(cell, bounds, [](Point) { return true; });
}

std::vector<Point> BresenhamLine(Point a, Point b) {
  // Swapping the axes of a steep line lets the loop step along x in either case; the cells are
  // swapped back when stored.
  const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
  if (steep) {
    std::swap(a.x, a.y);
    std::swap(b.x, b.y);
  }
  if (a.x > b.x) std::swap(a, b);

  const int dx = b.x - a.x;
  const int dy = std::abs(b.y - a.y);
  const int y_step = a.y < b.y ? 1 : -1;
  double error = dx / 2.0;
  std::vector<Point> cells;
  for (Point at = a; at.x <= b.x; ++at.x) {
    cells.push_back(steep ? Point{at.y, at.x} : at);
    error -= dy;
    // From (0, 0) to (3, 1) the error runs 1.5, 0.5, -0.5, so y steps up after the second cell:
    // (0, 0), (1, 0), (2, 1), (3, 1).
    if (error < 0) {
      at.y += y_step;
      error += dx;
    }
  }
  return cells;
}

}  // namespace tarnwick
