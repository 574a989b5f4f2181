/*
 * Covers the locking of doors and chests, and the pass that fills a dungeon's chests and locks its
 * optional doors. The keys that a `Locksmith` makes are listed in the game's `pgc_treasure.keys`,
 * which the tests read to see what was locked with a key. A `TreasurePass` works in three calls
 * whose order matters: containers are collected, their shares are calculated from that collection,
 * and only then is the treasure laid out.
 */
#include "game/generators/forest/treasure_pass.h"

#include <gtest/gtest.h>

#include "game/character/containers.h"
#include "game/support/scene.h"
#include "game/treasure/pgc_treasure.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

TEST(Locks, BothLeavesOfADoubleDoorShareOneKey) {
  Scene scene{"..."};
  // The window touches the left leaf just as the right leaf does, so its missing lock shows that
  // standing next to a locked door is not enough to be locked with it.
  const EntityRef window = scene.put("window01W", {1, 1});
  const EntityRef left = scene.put("doordoubleEWLeft", {2, 1});
  const EntityRef right = scene.put("doordoubleEWRight", {3, 1});
  Locksmith{scene.game}.lock_door(*left, 3);

  const auto& keys = scene.game.pgc_treasure.keys;
  ASSERT_EQ(length(keys), 1);
  EXPECT_EQ(right->state, State::Locked);
  EXPECT_EQ(right->lock->keycode, keys[0]->lock->keycode);
  EXPECT_EQ(right->lock->keytype, keys[0]->item->type);
  EXPECT_FALSE(window->lock);
}

TEST(Locks, ABrokenDoorIsShutOnceLocked) {
  Scene scene{"..."};
  const EntityRef door = scene.put("door4brickwoodEW", {1, 1});
  door->state = State::Broken;
  // Changing the state alone does not bring the rest of the entity into line, which is what the
  // sync is for. The assertion after it makes sure that the door starts open, or the final 0 would
  // prove nothing.
  door->behaviour().sync(scene.game, *door);
  ASSERT_EQ(door->passable(), 100);
  Locksmith{scene.game}.lock_door(*door, 3);

  EXPECT_EQ(door->state, State::Locked);
  EXPECT_EQ(door->passable(), 0);
}

TEST(Locks, AChestThatStaysEmptyIsUnlockedAndItsKeyDropped) {
  Scene scene{".."};
  const EntityRef empty = scene.put("chest02EW", {1, 1});
  const EntityRef full = scene.put("chest02EW", {2, 1});
  scene.give(*full, "apple");
  Locksmith locksmith{scene.game};
  // Both chests go through the same two calls and differ only in their contents. The empty one
  // gives its key back, so the single key left over must carry the full chest's code.
  for (const EntityRef& chest : {empty, full}) {
    locksmith.lock_container(*chest, 5);
    locksmith.unlock_if_empty(*chest);
  }

  EXPECT_EQ(empty->state, State::Closed);
  EXPECT_EQ(full->state, State::Locked);
  ASSERT_EQ(length(scene.game.pgc_treasure.keys), 1);
  EXPECT_EQ(scene.game.pgc_treasure.keys[0]->lock->keycode, full->lock->keycode);
}

TEST(TreasurePass, LocksTheDoorsOnTheShortWayWithoutAKey) {
  Scene scene{"....."};
  const EntityRef door = scene.put("doordoubleEWLeft", {2, 1});
  const EntityRef other_leaf = scene.put("doordoubleEWRight", {3, 1});
  const EntityRef secret = scene.put("wall1brickEW", {5, 1});
  // Moved to the portal layer and tagged, the wall counts as a secret door. It stands on a listed
  // portal and must still stay unlocked.
  secret->set_layer(Layer::Portal);
  secret->set_tag(Tag::SecretDoor);
  // The portals name only one leaf of the double door, at (2, 1), so the other has to be locked
  // along with it. Nothing stands at (4, 1), and the pass has to cope with a portal that has no
  // door.
  const Building hall{.rooms = {Room{.rect = {1, 1, 6, 2}, .node = {.main_path = true}}},
                      .level = 2,
                      .optional_portals = {{2, 1}, {4, 1}, {5, 1}}};
  Locksmith locksmith{scene.game};
  TreasurePass pass{scene.game, locksmith};
  pass.collect_containers_for_dungeon(hall);
  pass.calculate_treasure_per_container();
  pass.generate_treasure_in_dungeon(hall, 0);

  for (const EntityRef& leaf : {door, other_leaf}) {
    EXPECT_EQ(leaf->state, State::Locked);
    EXPECT_FALSE(leaf->lock->keycode);
    EXPECT_TRUE(leaf->lock->keytype.empty());
    EXPECT_GE(leaf->lock->pickdc, 2 + 2 + 1);
  }
  EXPECT_NE(secret->state, State::Locked);
  EXPECT_TRUE(scene.game.pgc_treasure.keys.empty());
}

TEST(TreasurePass, LootSuitsTheLevelAndLeavesThePools) {
  Scene scene{"........"};
  Treasure& treasure = scene.game.treasure;
  treasure.reset(TreasureMode::Indoor);
  // The pools are filled before the pass runs, because the loot is compared further down with what
  // remains in them.
  treasure.gen_all(true);
  std::vector<EntityRef> chests;
  for (int x = 1; x <= 8; ++x) chests.push_back(scene.put("chest02EW", {x, 1}));

  constexpr int level = 4;
  const Building hall{.rooms = {Room{.rect = {1, 1, 9, 2}, .node = {.main_path = true}}}, .level = level};
  Locksmith locksmith{scene.game};
  TreasurePass pass{scene.game, locksmith};
  pass.collect_containers_for_dungeon(hall);
  pass.calculate_treasure_per_container();
  pass.generate_treasure_in_dungeon(hall, 0);

  std::vector<EntityRef> loot;
  for (const EntityRef& chest : chests) insert_table(loot, chest->container->inventory);
  // For level 4 this means more than 5 and at most 20 items over the eight chests.
  EXPECT_GT(length(loot), level + 1);
  EXPECT_LE(length(loot), 4 * (level + 1)) << "a chest is of four kinds";
  // Read after the pass, so that an item handed out without being removed from its pool would turn
  // up in both lists.
  const auto left = treasure.remaining_items();
  for (const EntityRef& item : loot) {
    // An item without a level of its own is taken as fitting. The others must lie between 2 and 6.
    EXPECT_NEAR(item->item->level.value_or(level), level, 2) << item->name;
    EXPECT_FALSE(has_item(left, item)) << item->name;
  }
}

}  // namespace
}  // namespace tarnwick
