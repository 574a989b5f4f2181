#include "game/character/map_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/base/loaders.h"
#include "game/support/scene.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// clang-format off
/// A wood of pines, which stop walkers, and acacias, which do not, with a friend, an enemy and a knoll.
const std::vector<std::string_view> wood{
    "..P..A..P...",
    ".P..PP.A..P.",
    "..A...P..P..",
    "P...P1.PP...",
    "..P..P.e..P.",
    ".A.PP..P.A..",
};
// clang-format on

struct Wood {
  Wood() {
    for (const Point cell : Rect{1, 1, 12, 6}) {
      const char sign = wood[static_cast<std::size_t>(cell.y - 1)][static_cast<std::size_t>(cell.x - 1)];
      if (sign == 'P') scene.put("treespine", cell);
      if (sign == 'A') scene.put("treeacacia", cell);
    }
    for (const Point cell : Rect{9, 5, 2, 2}) scene.game.map.set_level(cell, 4);
  }

  /// The wood with the path drawn on it.
  std::vector<std::string> with_path(Point from, Point to, const Entity* mover) const {
    const std::vector<Point> path = find_path(scene.game, from, to, mover, std::nullopt);
    std::vector<std::string> rows{wood.begin(), wood.end()};
    for (const Point cell : path)
      rows[static_cast<std::size_t>(cell.y - 1)][static_cast<std::size_t>(cell.x - 1)] = '*';
    return rows;
  }

  Scene scene{"@...........", "............", "............", ".....1......", ".......e....", "............"};
};

// Pines stop a walker but not a search without one, and an acacia stops neither. Equal ways abound, so the drawings
// pin which of them a search takes.
TEST(FindPath, TakesTheSameWaysThroughAWood) {
  Wood forest;
  const Entity& hero = forest.scene.hero();
  EXPECT_THAT(forest.with_path({1, 1}, {12, 6}, &hero), ElementsAre(".*P..A..P...", ".P**PP.A..P.", "..A.**P**P..",
                                                                    "P...P1*PP**.", "..P..P.e..P*", ".A.PP..P.A.*"));
  EXPECT_THAT(forest.with_path({1, 1}, {12, 6}, nullptr), ElementsAre(".**..A..P...", ".P.**P.A..P.", "..A..**..P..",
                                                                      "P...P1.***..", "..P..P.e..*.", ".A.PP..P.A.*"));
  EXPECT_THAT(forest.with_path({12, 1}, {1, 6}, &hero), ElementsAre("..P..A..P**.", ".P..PP***.P.", "..A.**P..P..",
                                                                    "P.**P1.PP...", ".*P..P.e..P.", "*A.PP..P.A.."));
  EXPECT_THAT(find_path(forest.scene.game, {1, 1}, forest.scene.enemy().cell(), &hero, std::nullopt), IsEmpty());
}

// A search asks for the diagonal step up first, which the cliff refuses, and must still take a straight one.
TEST(FindPath, ClimbsACliffOnlyStraightOn) {
  Scene scene{"@....", ".....", "....."};
  scene.game.map.set_level({3, 3}, 10);
  const std::vector<Point> path = find_path(scene.game, {1, 1}, {3, 3}, &scene.hero(), std::nullopt);
  ASSERT_EQ(length(path), 3);
  EXPECT_TRUE(path[1].x == 3 || path[1].y == 3);
  EXPECT_THAT(find_path(scene.game, {1, 1}, {3, 3}, nullptr, std::nullopt), IsEmpty());
}

TEST(CheckOpacity, AnswersAWallsMaskAndLetsAnOpenDoorwayThrough) {
  Scene scene{"@...."};
  scene.put("wall1brickNES", {2, 1});
  scene.put("doorironEW", {3, 1});
  const EntityRef open = scene.put("doorironEW", {4, 1});
  open->state = State::Open;
  open->behaviour().sync(scene.game, *open);
  place(scene.game, LoadObject(scene.game, {.opacity = 100}, {}), {4, 1});
  place(scene.game, LoadObject(scene.game, {.opacity = 100}, {}), {5, 1});

  EXPECT_EQ(CheckOpacity(scene.game, {1, 1}), Passage::Clear);
  EXPECT_EQ(CheckOpacity(scene.game, {2, 1}), Passage::wall({.north = true, .east = true, .south = true}));
  EXPECT_EQ(CheckOpacity(scene.game, {3, 1}), Passage::Blocked);
  EXPECT_EQ(CheckOpacity(scene.game, {4, 1}), Passage::Clear);
  EXPECT_EQ(CheckOpacity(scene.game, {5, 1}), Passage::Blocked);
}

}  // namespace
}  // namespace tarnwick
