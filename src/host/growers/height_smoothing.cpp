/*
 * Flattens the ground under rects and limits slopes, changing the heights in place. Levelling
 * clamps cells to a band around the rect's mean that widens with distance, while erosion only ever
 * lowers cells. Rects are levelled one after another, so a later one can bend the ground of an
 * earlier one close by.
 */
#include "host/growers/height_smoothing.h"

#include <algorithm>
#include <array>

#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int feather_width = 5;

int mean_height(const Grid<int>& heights, Rect rect) {
  double sum = 0;
  for (const Point cell : rect) sum += heights[cell];
  return round_int(sum / rect.area());
}

int steps_outside(Rect rect, Point cell) {
  // Diagonal steps count as one. right() and bottom() lie just past the rect: with x 10 and w 4,
  // cell 16 is 16 - 14 + 1 = 3 steps out.
  return std::max({0, rect.x - cell.x, cell.x - rect.right() + 1, rect.y - cell.y, cell.y - rect.bottom() + 1});
}

void level(Grid<int>& heights, Rect rect) {
  const int mean = mean_height(heights, rect);
  for (const Point cell : overlap(RectInset(rect, -feather_width, -feather_width), heights.bounds())) {
    // The ring next to the rect gets no leeway and is as flat as the rect. With a mean of 20, a
    // cell three steps out may keep 18 to 22.
    const int leeway = std::max(0, steps_outside(rect, cell) - 1);
    heights[cell] = std::clamp(heights[cell], mean - leeway, mean + leeway);
  }
}

}  // namespace

void smooth_heights(Grid<int>& heights, const std::vector<Rect>& rects) {
  for (const Rect rect : rects) {
    const Rect on_grid = overlap(rect, heights.bounds());
    // An empty rect has no mean; its area of 0 would be the divisor.
    if (!on_grid.empty()) level(heights, on_grid);
  }
}

// Two sweeps suffice: one down the grid, looking back at the cells already passed, and one up it.
void erode_cliffs(Grid<int>& heights) {
  constexpr std::array<Point, 4> passed{{{-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
  const auto erode = [&](Point cell, int direction) {
    int& height = heights[cell];
    // Off the grid the cell's own height is read, and that plus 1 lowers nothing. In a row 5 5 0
    // the first sweep changes nothing and the second, with the steps reversed, makes it 2 1 0.
    for (const Point step : passed) height = std::min(height, heights.value_or(cell + step * direction, height) + 1);
  };
  const Point last{heights.size().w - 1, heights.size().h - 1};
  for (const Point cell : heights.bounds()) erode(cell, 1);
  for (const Point cell : heights.bounds()) erode(last - cell, -1);
}

}  // namespace tarnwick
