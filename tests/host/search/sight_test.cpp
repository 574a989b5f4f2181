/*
 * Checks which cells are seen from a point, on drawn and on scattered maps. Walls are seen but
 * hide what is behind them, while cells without ground hide it and are not seen themselves.
 * Distances are compared as they are, without rounding. The beam at the end uses the same opacity
 * test along a single direction.
 */
#include <gmock/gmock.h>

#include "host/drawn_map.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

TEST(Sight, ShowsWallsButNotWhatLiesBehindThemOrBehindAVoid) {
  const DrawnMap world{
      "#####...",
      " ...#...",
      ". .@....",
      "....#...",
  };
  const auto seen = cells_of(world.sight.visible({3, 2}, 10));
  // The void at (1, 2) hides (0, 2) and is itself missing from the view, unlike the walls in the
  // top row.
  EXPECT_THAT(world.drawn([&](Point cell) { return has_item(seen, cell) ? world.at(cell) : '?'; }),
              ElementsAre("#####??.", "?...#...", "??.@....", "....#..."));
}

TEST(Sight, TheRadiusIsComparedUnrounded) {
  const DrawnMap world{std::vector<std::string>(7, ".......")};
  // 1.4 falls short of a diagonal step of about 1.41 and 1.5 reaches it. Likewise 2.3 takes in the
  // cells at about 2.24 that 2.0 leaves out.
  for (const auto& [radius, cells] : {std::pair{0.0, 1}, {1.4, 5}, {1.5, 9}, {2.0, 13}, {2.3, 21}, {1e9, 49}}) {
    EXPECT_EQ(length(world.sight.visible({3, 3}, radius)), cells) << radius;
  }
}

TEST(Sight, IsMutualAndAsksAndAnswersEachCellOnce) {
  Random random{1};
  const DrawnMap world{scattered(random, 12, "#", 5)};
  Grid<std::vector<Point>> views{world.map.size()};
  for (const Point origin : world.map.bounds()) {
    Grid<int> asked{world.map.size()};
    views[origin] = field_of_view(world.map, origin, 6, [&](Point cell) {
      // Fails if a cell is asked about a second time for the same origin.
      EXPECT_EQ(++asked[cell], 1);
      return world.light.opacity_test()(cell);
    });
    EXPECT_EQ(views[origin].front(), origin);
    EXPECT_EQ(unique_array(views[origin]), views[origin]);
  }
  for (const Point origin : world.map.bounds()) {
    for (const Point cell : views[origin]) {
      // Pairs with a wall are left out; between open cells, sight must work both ways.
      EXPECT_TRUE(world.is_wall(origin) || world.is_wall(cell) || has_item(views[cell], origin));
    }
  }
}

TEST(Sight, SeeingThroughWallsMarksTheHiddenCells) {
  const DrawnMap world{".#. .."};
  EXPECT_THAT(world.sight.all_within({0, 0}, 4),
              ElementsAre(SeenCell{{0, 0}, 5}, SeenCell{{1, 0}, 5}, SeenCell{{2, 0}, -3}, SeenCell{{4, 0}, -3}));
}

TEST(Sight, ABeamEndsInAWallOrAtItsLength) {
  const DrawnMap world{"..#..", ".....", ".....", ".....", "....."};
  const auto beam = [&](Point step) {
    return cells_of(world.sight.beam({0, 0}, step, 4.5, world.light.opacity_test()));
  };
  EXPECT_THAT(beam({1, 0}), ElementsAre(Point{1, 0}, Point{2, 0}));
  // Three diagonal steps measure about 4.24 and fit into 4.5; a fourth would make 5.66.
  EXPECT_THAT(beam({1, 1}), ElementsAre(Point{1, 1}, Point{2, 2}, Point{3, 3}));
  // The beam leaves the map at its first step, and its origin is never part of it.
  EXPECT_THAT(beam({-1, 0}), ElementsAre());
}

}  // namespace
}  // namespace tarnwick
