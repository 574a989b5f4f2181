/*
 * Searches paths and ranges on maps drawn as text, where # is a wall and a digit the price of
 * entering a cell. Results are drawn back with a * on each cell of the path, so a wrong turn is
 * seen at once. Other tests check the search against itself, by the questions it puts to the cost
 * function or by the totals of the range search. A path leaves out its start, and an empty one
 * means there is no way or none is needed.
 */
#include <gmock/gmock.h>

#include "host/drawn_map.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> with_path(DrawnMap& world, Point start, Point goal) {
  const auto path = world.paths.find(start, goal, world.step_cost());
  // The path is drawn over the map, so the start keeps its own sign.
  return world.drawn([&](Point cell) { return has_item(path, cell) ? '*' : world.at(cell); });
}

TEST(Paths, LookStraightAndMayCutCorners) {
  DrawnMap open{".......", "@......", "......."};
  EXPECT_THAT(with_path(open, {0, 1}, {6, 1}), ElementsAre(".......", "@******", "......."));
  // The two walls touch only at their corners, and the diagonal step between them is allowed.
  DrawnMap corner{"@#.", "#.."};
  EXPECT_THAT(with_path(corner, {0, 0}, {2, 1}), ElementsAre("@#.", "#**"));
}

TEST(Paths, BreakTiesAmongTreesAsTheyAlwaysHave) {
  DrawnMap wood{
      ".........3##..#...", "..3#.##.#.3..#...#", "3#........#.....#.", ".##..##..##..#....", ".......3.#....#..3",
      "....3.#....#..3##.", ".3.......#....#...", "...3..3......#...#", ".#............3...", "#..#..3....3...#..",
  };
  // Equally cheap ways exist, so these drawings also fix which one is chosen. A change in the
  // order in which cells are tried or queued can break them.
  EXPECT_THAT(with_path(wood, {0, 0}, {17, 9}),
              ElementsAre(".........3##..#...", ".*3#.##.#.3..#...#", "3#*****...#.....#.", ".##..##*.##..#....",
                          ".......3*#....#..3", "....3.#..**#..3##.", ".3.......#.***#...", "...3..3......#*..#",
                          ".#............3**.", "#..#..3....3...#.*"));
  EXPECT_THAT(with_path(wood, {0, 5}, {17, 4}),
              ElementsAre(".........3##..#...", "..3#.##.#.3..#...#", "3#........#.....#.", ".##..##..##..#***.",
                          ".......3.#...*#..*", ".***3.#....#*.3##.", ".3..*****#.*..#...", "...3..3..**..#...#",
                          ".#............3...", "#..#..3....3...#.."));
  EXPECT_THAT(with_path(wood, {8, 0}, {9, 9}),
              ElementsAre(".........3##..#...", "..3#.##*#.3..#...#", "3#.....*..#.....#.", ".##..##*.##..#....",
                          "......*3.#....#..3", "....3.#*...#..3##.", ".3.....*.#....#...", "...3..3.*....#...#",
                          ".#......*.....3...", "#..#..3..*.3...#.."));
  // Column 0 to column 17 takes at least 17 steps, so a limit of 17 is just enough and 16 is not.
  EXPECT_EQ(length(wood.paths.find({0, 0}, {17, 9}, wood.step_cost(), 17)), 17);
  EXPECT_THAT(wood.paths.find({0, 0}, {17, 9}, wood.step_cost(), 16), IsEmpty());
  // The goal is itself a wall.
  EXPECT_THAT(wood.paths.find({17, 0}, {0, 9}, wood.step_cost()), IsEmpty());
}

// Against the same search told only that each step into a tree is blocked: the same way, and the same questions
// less those about a tree that was refused before.
TEST(Paths, AskNoMoreOfAWalledCellAndTakeTheSameWays) {
  // A fixed seed gives the same wood and the same searches at each run.
  Random random{5};
  DrawnMap wood{scattered(random, 24, "####3", 4)};
  using Asks = std::vector<std::pair<Point, Point>>;
  // Notes each question and returns the usual price, with refusal in place of a blocked step:
  // walled rules the cell out for the whole search, 0 only this one step into it.
  const auto priced_by = [&](Asks& asks, int refusal) {
    return [&wood, &asks, refusal](Point from, Point to) {
      asks.emplace_back(from, to);
      const int price = wood.step_cost()(from, to);
      return price > 0 ? price : refusal;
    };
  };
  std::size_t all_blocked = 0;
  std::size_t all_walled = 0;
  for (int search = 0; search < 60; ++search) {
    const Point start{random.between(0, 23), random.between(0, 23)};
    const Point goal{random.between(0, 23), random.between(0, 23)};
    const std::optional<int> limit = random.roll(3) == 1 ? std::optional{random.between(5, 30)} : std::nullopt;
    Asks blocked_asks;
    Asks walled_asks;
    EXPECT_EQ(wood.paths.find(start, goal, priced_by(walled_asks, Paths::walled), limit),
              wood.paths.find(start, goal, priced_by(blocked_asks, 0), limit));

    std::vector<Point> refused;
    // Walks both lists together. A question asked in both moves next on; one found only in the
    // blocked list must be about a tree already refused.
    auto next = walled_asks.begin();
    for (const auto& [from, to] : blocked_asks) {
      if (next != walled_asks.end() && *next == std::pair{from, to}) {
        ++next;
      } else {
        EXPECT_TRUE(has_item(refused, to)) << to.x << "," << to.y;
      }
      // Noted after the check above, so the first question about a tree must appear in both lists.
      if (wood.step_cost()(from, to) == 0) refused.push_back(to);
    }
    // Nothing is left over, so the walled search asked nothing that the other did not.
    EXPECT_EQ(next, walled_asks.end());
    all_blocked += blocked_asks.size();
    all_walled += walled_asks.size();
  }
  // The saving has to be real: over all searches, more than a quarter of the questions must go.
  EXPECT_LT(all_walled, all_blocked * 3 / 4);
}

TEST(Paths, TheLimitCountsStepsAndBoundsTheSearch) {
  DrawnMap world{".999......#."};
  // Entering the cells costs 9 + 9 + 9 + 1 = 28, but only the 4 steps count against the limit.
  EXPECT_EQ(length(world.paths.find({0, 0}, {4, 0}, world.step_cost(), 4)), 4);
  EXPECT_THAT(world.paths.find({0, 0}, {4, 0}, world.step_cost(), 3), IsEmpty());
  EXPECT_THAT(world.paths.find({0, 0}, {11, 0}, world.step_cost()), IsEmpty());
  EXPECT_THAT(world.paths.find({0, 0}, {0, 0}, world.step_cost()), IsEmpty());
  EXPECT_THAT(world.paths.find({0, 0}, {-1, 0}, world.step_cost()), IsEmpty());

  const auto watched = [&](Point from, Point to) {
    // Going left from 9 to 7 takes 2 steps and leaves at least 4 to the goal, just the limit of 6.
    // By 6 it would be 3 + 5 = 8, so that cell must not even be asked about.
    EXPECT_GE(to.x, 7);
    return world.step_cost()(from, to);
  };
  EXPECT_THAT(world.paths.find({9, 0}, {11, 0}, watched, 6), IsEmpty());
}

TEST(Paths, CostWhatTheRangeSearchSays) {
  Random random{2};
  DrawnMap world{scattered(random, 14, "###235", 2)};
  const Point start{7, 7};
  const auto reached = world.paths.reachable(start, 1000, world.step_cost());
  // Guards against a scattering that shuts the start in and leaves little to check.
  ASSERT_GT(length(reached), 100);
  for (const ReachedCell& goal : reached) {
    Point at = start;
    int total = 0;
    for (const Point step : world.paths.find(start, goal.cell, world.step_cost())) {
      EXPECT_TRUE(has_item(neighbour_steps, step - at) && !world.is_wall(step));
      // Passes the old cell as the origin of the step and moves at on in the same expression.
      total += world.step_cost()(std::exchange(at, step), step);
    }
    // This holds for the start as well: its path is empty, which leaves the total at 0.
    EXPECT_EQ((ReachedCell{at, total}), goal);
  }
}

TEST(Paths, ARangeAnswersItsCentreEvenInAWallThenTheCheapestFirst) {
  DrawnMap world{"..#2.."};
  EXPECT_THAT(
      world.paths.reachable({2, 0}, 2.9, world.step_cost()),
      ElementsAre(ReachedCell{{2, 0}, 0}, ReachedCell{{1, 0}, 1}, ReachedCell{{3, 0}, 2}, ReachedCell{{0, 0}, 2}));
}

TEST(Paths, ASpreadMayReachCellsThatItCannotLeave) {
  DrawnMap world{"..#.."};
  // Returns the total so far and not the price of one step. Leaving a wall is closed, so the wall
  // is reached but nothing beyond it.
  const auto blast = [&](Point from, Point, int cost) { return world.is_wall(from) ? Paths::closed : cost + 1; };
  EXPECT_THAT(cells_of(world.paths.spread({0, 0}, 1e6, blast)), ElementsAre(Point{0, 0}, Point{1, 0}, Point{2, 0}));
}

}  // namespace
}  // namespace tarnwick
