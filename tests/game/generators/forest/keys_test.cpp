#include "game/generators/forest/keys.h"

#include <gtest/gtest.h>

#include "game/generators/forest/locks.h"
#include "game/support/scene.h"
#include "game/treasure/pgc_treasure.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

TEST(Keys, TheKeyToADoorInTheWayGoesToTheNearestChestAndADoorBesideATakenStaircaseKeepsItsOwn) {
  Scene scene{"#########",  //
              "#....e.e#",  //
              "#.#..####",  //
              "####.####",  //
              "#########"};
  Game& game = scene.game;
  Forest forest{game};
  const EntityRef chest = scene.put("chest02EW", {2, 3});
  // The way to the necromancer leads past a guard, who stands nearer the door than the chest.
  const EntityRef door = scene.put("door4brickwoodEW", {7, 2});
  forest.boss = scene.enemy(1).ref();
  // A dead end behind a door beside stairs that are reached without it.
  const EntityRef stairs = scene.put("stairs_down", {4, 3});
  stairs->route.ensure() = {.location = Point{2, 2}, .dir = Climb::Down};
  forest.regions.emplace_back().stairs.push_back(stairs);
  const EntityRef dead_end = scene.put("door4brickwoodEW", {5, 3});
  Locksmith locksmith{game};
  locksmith.lock_door(*dead_end, 3);
  locksmith.lock_door(*door, 3);
  forest.keys = locksmith.keys;
  ASSERT_EQ(length(forest.keys), 2);

  give_the_keys_a_way(forest, {{2, 2}});

  EXPECT_EQ(forest.keys[1]->holder().get(), chest.get());
  EXPECT_FALSE(forest.keys[0]->holder());
  EXPECT_TRUE(has_item(game.pgc_treasure.keys, forest.keys[0]));
  EXPECT_FALSE(has_item(game.pgc_treasure.keys, forest.keys[1]));
}

}  // namespace
}  // namespace tarnwick
