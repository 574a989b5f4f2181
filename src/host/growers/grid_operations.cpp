/*
 * Holds the grid helpers that the growers share: clipped drawing and copying, flood fills and
 * walking distances. Both searches use the list of cells found so far as their queue, and mark a
 * cell as it is queued, so that none is queued twice on the way. Tests are called for cells on the
 * grid only, so a CellTest given to them may index a grid of the same size directly.
 */
#include "host/growers/grid_operations.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "util/lists.h"
#include "util/log.h"

namespace tarnwick {

void outline_rect(Grid<int>& grid, Rect rect, int value) {
  // Taken from the whole rect, not the clipped one, so a side that lies off the grid is not
  // redrawn along the grid's edge.
  const Rect inside = RectInset(rect, 1, 1);
  for (const Point cell : overlap(rect, grid.bounds())) {
    if (!inside.contains(cell)) grid[cell] = value;
  }
}

void replace_value(Grid<int>& grid, int from, int to) { std::replace(grid.begin(), grid.end(), from, to); }

Grid<int> copy_out(const Grid<int>& grid, Rect rect) {
  Grid<int> part{rect.size()};
  for (const Point cell : overlap(rect, grid.bounds())) part[cell - rect.origin()] = grid[cell];
  return part;
}

void copy_in(Grid<int>& grid, const Grid<int>& part, Point origin) {
  // Clipping after the move lets `origin` be negative: with -2, the first two columns or rows of
  // `part` are dropped.
  for (const Point cell : overlap(part.bounds().moved(origin), grid.bounds())) grid[cell] = part[cell - origin];
}

void print_grid(const Log& log, const Grid<int>& grid, const std::function<char(int)>& symbol) {
  if (!log.enabled()) return;
  for (int y = 0; y < grid.size().h; ++y) {
    std::string row;
    for (int x = 0; x < grid.size().w; ++x) row += symbol(grid[{x, y}]);
    log.line("{}", row);
  }
}

std::vector<std::vector<Point>> connected_regions(Size size, const CellTest& inside) {
  Grid<std::uint8_t> waiting{size};
  for (const Point cell : waiting.bounds()) waiting[cell] = inside(cell);

  std::vector<std::vector<Point>> regions;
  for (const Point start : waiting.bounds()) {
    if (!waiting[start]) continue;
    waiting[start] = false;
    std::vector<Point>& region = regions.emplace_back(1, start);
    // Goes by index because push_back may move the cells while the loop runs. The reference
    // `region` itself holds, as `regions` does not grow in here.
    for (std::size_t done = 0; done < region.size(); ++done) {
      for (const Point step : side_steps) {
        const Point next = region[done] + step;
        if (!waiting.value_or(next, false)) continue;
        waiting[next] = false;
        region.push_back(next);
      }
    }
  }
  return regions;
}

std::vector<std::vector<Point>> connected_regions(const Grid<int>& grid, const std::vector<int>& blocking_codes) {
  return connected_regions(grid.size(), [&](Point cell) { return !has_item(blocking_codes, grid[cell]); });
}

Grid<int> walking_distances(Size size, const std::vector<Point>& sources, const CellTest& walkable) {
  Grid<int> distances{size, dmap_blocked};
  std::vector<Point> reached = sources;
  // Sources start at 0 without being tested, so a walk can begin on a cell that `walkable` would
  // refuse.
  for (const Point source : sources) distances.at(source) = 0;
  for (std::size_t done = 0; done < reached.size(); ++done) {
    const Point cell = reached[done];
    for (const Point step : neighbour_steps) {
      const Point next = cell + step;
      // A cell off the grid reads as 0, which counts as already reached, so `walkable` never sees
      // it. Cells are queued in order of distance, so the first distance written is the shortest
      // and is never revised.
      if (distances.value_or(next, 0) != dmap_blocked || !walkable(next)) continue;
      distances[next] = distances[cell] + 1;
      reached.push_back(next);
    }
  }
  return distances;
}

std::vector<Point> cells_where(Rect rect, const CellTest& test) {
  std::vector<Point> found;
  for (const Point cell : rect) {
    if (test(cell)) found.push_back(cell);
  }
  return found;
}

Rect bounding_rect(const std::vector<Point>& cells) {
  if (cells.empty()) return {};
  Point low = cells.front();
  Point high = low;
  for (const Point cell : cells) {
    low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
    high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
  }
  // Both ends are inside, hence the 1: columns 3 to 5 make a width of 3.
  return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

}  // namespace tarnwick
