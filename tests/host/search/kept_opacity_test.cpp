/*
 * Checks that answers about what blocks sight are kept and asked for again only where the map
 * changed. MaskedWalls answers from the wall layer and counts its questions cell by cell, so a
 * needless question shows in the sum and a forgotten one as a stale answer. A change outside the
 * renewed area has to stay noted until a renewal covers it. The last test checks the same
 * freshness through the views of a light.
 */
#include "host/search/kept_opacity.h"

#include <gmock/gmock.h>

#include <numeric>

#include "host/drawn_map.h"

namespace tarnwick {
namespace {

/// Each wall answers its drawn mask, so that a wrong or stale answer shows.
struct MaskedWalls : DrawnMap {
  MaskedWalls() : DrawnMap{std::vector<std::string>(40, std::string(40, '.'))} {}

  Passage test(Point cell) {
    ++asked[cell];
    const MapEntity* wall = map.entity_at(cell, Layer::Wall);
    if (!wall) return Passage::Clear;
    // A wall without a mask blocks from every side.
    return wall->visibility ? Passage::wall(*wall->visibility) : Passage::Blocked;
  }
  void renew(Rect area) {
    kept.renew(area, [this](Point cell) { return test(cell); });
  }
  int asked_in_all() const { return std::accumulate(asked.begin(), asked.end(), 0); }

  Grid<int> asked{map.size()};
  KeptOpacity kept{map};
};

TEST(KeptOpacity, AsksAgainOnlyAboutWhatChangedAndKeepsTheMasks) {
  MaskedWalls world;
  const auto masked = put(world.map, {3, 3}, Layer::Wall);
  masked->visibility = OcclusionMask{.north = true, .west = true};
  // Reports the change just made to the wall's mask.
  masked->touch();
  put(world.map, {20, 3}, Layer::Wall);
  // Leaves one cell without ground. It is never asked about and has no passage, like a cell off
  // the map such as (40, 3).
  world.map.set_tile({5, 5}, std::nullopt);

  world.renew(world.map.bounds());
  EXPECT_EQ(world.asked_in_all(), 40 * 40 - 1) << "every cell with ground, once";
  EXPECT_EQ(world.kept.passage({3, 3}), Passage::wall({.north = true, .west = true}));
  EXPECT_EQ(world.kept.passage({20, 3}), Passage::Blocked);
  EXPECT_EQ(world.kept.passage({4, 3}), Passage::Clear);
  EXPECT_EQ(world.kept.passage({5, 5}), std::nullopt);
  EXPECT_EQ(world.kept.passage({40, 3}), std::nullopt);

  world.asked.fill(0);
  world.renew(world.map.bounds());
  // Nothing changed since the last renewal, so nothing is asked.
  EXPECT_EQ(world.asked_in_all(), 0);

  // Each kind of change, each seen by the next renewal and asked about alone.
  masked->visibility = OcclusionMask{.east = true};
  masked->touch();
  // The move changes two cells, and only the old one lies in the area renewed next; (21, 30) waits
  // for the renewal of its own cell below.
  world.map.entity_at({20, 3}, Layer::Wall)->set_cell({21, 30});
  world.map.set_tile({5, 5}, Tile{});
  // Its ground is gone, so the kept answer must go too, without a question.
  world.map.set_tile({6, 5}, std::nullopt);
  world.renew({0, 0, 30, 10});
  EXPECT_EQ(world.asked_in_all(), 3) << "not the cell left without ground, nor the one outside the area";
  EXPECT_EQ(world.asked[Point(3, 3)] + world.asked[Point(20, 3)] + world.asked[Point(5, 5)], 3);
  EXPECT_EQ(world.kept.passage({3, 3}), Passage::wall({.east = true}));
  EXPECT_EQ(world.kept.passage({20, 3}), Passage::Clear);
  EXPECT_EQ(world.kept.passage({5, 5}), Passage::Clear);
  EXPECT_EQ(world.kept.passage({6, 5}), std::nullopt);
  world.renew({21, 30, 1, 1});
  EXPECT_EQ(world.kept.passage({21, 30}), Passage::Blocked);

  world.asked.fill(0);
  world.kept.forget();
  world.renew({0, 0, 16, 16});
  // (6, 5) is now the one cell without ground, which makes 256 - 1 = 255.
  EXPECT_EQ(world.asked_in_all(), 16 * 16 - 1) << "every cell with ground again, since the test may have changed";
}

TEST(Sight, ALightsViewFollowsTheMapAndItsTestAtOnce) {
  DrawnMap world{
      "........",
      "...#....",
      "........",
  };
  const auto seen = [&] { return length(world.sight.visible({1, 1}, 10)); };
  const int open = seen();
  // Stands right beside the light, so it hides cells that were in view before.
  const auto wall = put(world.map, {2, 1}, Layer::Wall);
  EXPECT_LT(seen(), open);
  wall->set_layer(Layer::Object);
  EXPECT_EQ(seen(), open);
  // A wall again, so that the removal has something to open up.
  wall->set_layer(Layer::Wall);
  world.map.remove(*wall);
  EXPECT_EQ(seen(), open);
  world.map.set_tile({2, 1}, std::nullopt);
  // A cell without ground blocks the view even with no wall on it.
  EXPECT_LT(seen(), open);
  world.map.set_tile({2, 1}, Tile{});
  // A new test must count at once, with no change to the map. The blocked column is seen itself
  // but hides what lies beyond, leaving 3 by 3 cells.
  world.light.set_opacity_test([](Point cell) { return cell.x == 2 ? Passage::Blocked : Passage::Clear; });
  EXPECT_THAT(cells_of(world.sight.visible({1, 1}, 10)),
              testing::UnorderedElementsAre(Point{1, 1}, Point{0, 0}, Point{1, 0}, Point{2, 0}, Point{0, 1},
                                            Point{2, 1}, Point{0, 2}, Point{1, 2}, Point{2, 2}));
}

}  // namespace
}  // namespace tarnwick
