/*
 * Checks the grid helpers on grids small enough to print and compare as text. Each printed digit
 * is one cell and each slash ends a row.
 */
#include "host/growers/grid_operations.h"

#include <gtest/gtest.h>

#include <string>

#include "host/growers/height_smoothing.h"
#include "util/log.h"

namespace tarnwick {
namespace {

std::string printed(const Grid<int>& grid) {
  std::string text;
  Log log;
  log.set_sink([&](std::string_view line) { text += std::string{line} + "/"; });
  print_grid(log, grid, [](int value) { return static_cast<char>('0' + value); });
  return text;
}

TEST(GridOperations, KeepToTheGrid) {
  Grid<int> grid{{4, 3}};
  // The rect reaches down to row 4 of a grid with three rows, so its lower edge is dropped and the
  // sides run off the bottom.
  outline_rect(grid, {1, 0, 3, 5}, 1);
  replace_value(grid, 0, 2);
  EXPECT_EQ(printed(grid), "2111/2121/2121/");

  // Columns 2 to 4 are asked for but column 4 is off the grid, so it reads as 0. Copied back at x
  // = -1, the first column is lost and "210" leaves 1 and 0 at the start of the last row.
  const Grid<int> part = copy_out(grid, {2, 1, 3, 2});
  EXPECT_EQ(printed(part), "210/210/");
  copy_in(grid, part, {-1, 2});
  EXPECT_EQ(printed(grid), "2111/2121/1021/");
}

TEST(GridOperations, RegionsDoNotJoinAtCornersThoughWalksDo) {
  Grid<int> grid{{3, 3}};
  // The three cells form a diagonal that parts the free cells into two corners. A walk still slips
  // between them, as in (0,0), (1,0), (2,1), (2,2), which is three steps.
  for (const Point cell : {Point{2, 0}, Point{1, 1}, Point{0, 2}}) grid[cell] = 7;
  EXPECT_EQ(connected_regions(grid, {7}).size(), 2U);

  const auto distances = walking_distances(grid.size(), {{0, 0}}, [&](Point cell) { return grid[cell] == 0; });
  EXPECT_EQ((distances[{2, 2}]), 3);
  EXPECT_EQ((distances[{1, 1}]), dmap_blocked);
}

TEST(HeightSmoothing, LevelsARectAndEasesTheGroundAroundIt) {
  Grid<int> heights{{9, 1}, 9};
  heights.fill({0, 0, 2, 1}, 0);
  // The rect holds 0, 0 and 9, which average 3. The ground beyond climbs through 3, 4, 5, 6 and 7,
  // and the last cell keeps its 9.
  smooth_heights(heights, {{0, 0, 3, 1}});
  EXPECT_EQ(printed(heights), "333345679/");
}

}  // namespace
}  // namespace tarnwick
