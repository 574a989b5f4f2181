#pragma once

#include <functional>
#include <vector>

#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Log;

using CellTest = std::function<bool(Point)>;

/// The distance of a cell that no walk reaches.
inline constexpr int dmap_blocked = 99999;

/// Sets the rim of `rect`, as far as it lies on the grid.
void outline_rect(Grid<int>& grid, Rect rect, int value);

void replace_value(Grid<int>& grid, int from, int to);

/// Cells of `rect` that lie off the grid come out as 0.
Grid<int> copy_out(const Grid<int>& grid, Rect rect);

/// Lays `part` over `grid` with its first cell at `origin`, as far as it fits.
void copy_in(Grid<int>& grid, const Grid<int>& part, Point origin);

/// One line for each row.
void print_grid(const Log& log, const Grid<int>& grid, const std::function<char(int)>& symbol);

/// The areas of cells that pass `inside` and hang together by their sides, in the row order of their first cells.
std::vector<std::vector<Point>> connected_regions(Size size, const CellTest& inside);
std::vector<std::vector<Point>> connected_regions(const Grid<int>& grid, const std::vector<int>& blocking_codes);

/// The number of steps, diagonals included, from the nearest of `sources` over cells that pass `walkable`.
Grid<int> walking_distances(Size size, const std::vector<Point>& sources, const CellTest& walkable);

/// The cells of `rect` that pass, row by row.
std::vector<Point> cells_where(Rect rect, const CellTest& test);

/// The smallest rect that holds all of `cells`; empty when there are none.
Rect bounding_rect(const std::vector<Point>& cells);

}  // namespace tarnwick
