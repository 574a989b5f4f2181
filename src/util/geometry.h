#pragma once

#include <array>
#include <compare>
#include <vector>

namespace tarnwick {

/// A cell of a grid, or a point in interface units.
struct Point {
  int x = 0;
  int y = 0;

  friend constexpr auto operator<=>(const Point&, const Point&) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, int factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
  int w = 0;
  int h = 0;

  friend constexpr bool operator==(const Size&, const Size&) = default;
};

/// Half-open on the right and at the bottom. Iterating one visits its cells row by row.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  struct Iterator {
    Point cell;
    int left;
    int right;

    constexpr Point operator*() const { return cell; }
    constexpr Iterator& operator++() {
      if (++cell.x == right) cell = {left, cell.y + 1};
      return *this;
    }
    constexpr bool operator==(const Iterator& other) const { return cell == other.cell; }
  };

  constexpr Point origin() const { return {x, y}; }
  constexpr Size size() const { return {w, h}; }
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr int area() const { return w * h; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }

  constexpr Iterator begin() const { return {{x, y}, x, x + w}; }
  constexpr Iterator end() const { return {{x, empty() ? y : y + h}, x, x + w}; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The steps to a cell's neighbours, sides first. Rules rely on this order.
inline constexpr std::array<Point, 8> neighbour_steps{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
inline constexpr std::array<Point, 4> side_steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

Point MiddleOfRect(Rect rect);

/// Negative amounts enlarge.
constexpr Rect RectInset(Rect rect, int dx, int dy) {
  return {rect.x + dx, rect.y + dy, rect.w - 2 * dx, rect.h - 2 * dy};
}

/// The cells that are no more than `reach` steps from `centre`.
constexpr Rect square_around(Point centre, int reach) { return RectInset({centre.x, centre.y, 1, 1}, -reach, -reach); }

/// Empty when the two do not meet.
Rect overlap(Rect a, Rect b);

double Distance(Point a, Point b);

/// The neighbours of `cell` that lie inside `bounds`, in the order of neighbour_steps.
std::vector<Point> AdjacentSpaces(Point cell, Rect bounds);

template <class Test>
std::vector<Point> AdjacentSpaces(Point cell, Rect bounds, Test test) {
  std::vector<Point> cells;
  for (const Point step : neighbour_steps) {
    if (bounds.contains(cell + step) && test(cell + step)) cells.push_back(cell + step);
  }
  return cells;
}

/// Both ends included. The line runs up its longer axis, so it may start at `b` and end at `a`.
std::vector<Point> BresenhamLine(Point a, Point b);

}  // namespace tarnwick
