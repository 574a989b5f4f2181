/*
 * Fills the game's treasure pools and draws from them by monster equipment, by kind, by withdrawal
 * and by filling chests, then compares what came out with what remains. stocked() does the
 * filling: it resets the pools for a mode and then generates the stock, and until that is done a
 * search finds nothing. Drawing uses the stock up, so a test that needs full pools calls stocked()
 * again.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/magic/spell.h"
#include "game/support/scene.h"
#include "game/treasure/stock.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The reference is to the scene's one Treasure, so a later call for the same scene replaces the
// stock behind references taken earlier.
Treasure& stocked(Scene& scene, TreasureMode mode, bool high_spells = false) {
  scene.game.treasure.reset(mode);
  scene.game.treasure.gen_all(high_spells);
  return scene.game.treasure;
}

// The three shares need not add up to the number asked for: 13 gives 12 in all, 14 gives 15, 25
// gives 25 and 26 gives 25 again. Tidier rounding would change how much equipment is generated.
TEST(TreasurePools, EquipmentSharesKeepTheirRoundingErrors) {
  EXPECT_EQ(quality_shares(13), (std::array{4, 4, 4}));
  EXPECT_EQ(quality_shares(14), (std::array{4, 5, 6}));
  EXPECT_EQ(quality_shares(25), (std::array{8, 8, 9}));
  EXPECT_EQ(quality_shares(26), (std::array{8, 9, 8}));
}

TEST(TreasurePools, GiveNothingBeforeTheyAreFilled) {
  Scene scene{"@"};
  EXPECT_FALSE(scene.game.treasure.get_monster_equip("ring", 5));
}

TEST(TreasurePools, ASearchReachesOneLevelUpAndFourDown) {
  Scene scene{"@"};
  for (int level = 1; level <= 12; ++level) {
    Treasure& treasure = stocked(scene, TreasureMode::Outdoor);
    // Listed before the loop below empties the pool of these same bows.
    const auto within_reach = filtered(treasure.remaining_items(), [&](const EntityRef& item) {
      // An item without a level counts as level 0. A search at level 5 reaches levels 1 to 6,
      // while one at level 11 reaches just 10 to 12, since above level 10 it goes one level down
      // and not four.
      const int above = item->item->level.value_or(0) - level;
      return item->item->slot == Slot::Ranged && above <= 1 && above >= (level > 10 ? -1 : -4);
    });
    std::set<EntityRef> found;
    while (const EntityRef bow = treasure.get_monster_equip("ranged_weapon", level)) found.insert(bow);
    EXPECT_EQ(found, std::set(within_reach.begin(), within_reach.end())) << level;
  }
}

TEST(TreasurePools, SpellBooksComeBestFirst) {
  Scene scene{"@"};
  const auto levels_in = [&](TreasureMode mode, bool high_spells) {
    Treasure& treasure = stocked(scene, mode, high_spells);
    std::vector<int> levels;
    // Each call takes a book out of the pool, so the loop ends when the books have run out.
    while (const EntityRef book = treasure.get_item(TreasureKind::SpellBooks, 1)) {
      levels.push_back(scene.game.spells.at(book->item->spell).level);
    }
    EXPECT_EQ(levels, sorted(levels, std::greater{}));
    return levels;
  };
  EXPECT_EQ(levels_in(TreasureMode::Outdoor, false).size(), 1u);
  EXPECT_EQ(count_where(levels_in(TreasureMode::Vault, false), [](int level) { return level > 2; }), 1);
  // The levels fall, so the last is the lowest: with high spells indoors, no book is below level
  // 2.
  EXPECT_EQ(levels_in(TreasureMode::Indoor, true).back(), 2);
}

TEST(TreasurePools, NoItemIsHandedOutTwiceAndNoChestOverflows) {
  Scene scene{"@"};
  for (const TreasureMode mode : every<TreasureMode>()) {
    Treasure& treasure = stocked(scene, mode);
    std::set<EntityRef> placed;
    for (const EntityRef& item : treasure.remaining_items()) {
      if (item->item->slot != Slot::Light) continue;
      // Withdrawn lights count as placed, so a chest that still holds one of them fails below.
      treasure.withdraw(*item);
      placed.insert(item);
    }
    EXPECT_EQ(placed.size(), 4u);

    for (int level = 1; level <= 10; ++level) {
      const EntityRef chest = scene.game.objects.make("chest02EW");
      treasure.fill_container(*chest, level);
      EXPECT_GE(ContainerSpace(*chest), 0);
      for (const EntityRef& item : chest->container->inventory) EXPECT_TRUE(placed.insert(item).second) << item->name;
    }
    // Four lights and ten chests: more than 14 means that the chests got more than one item each
    // on average.
    EXPECT_GT(placed.size(), 14u);
    for (const EntityRef& item : treasure.remaining_items()) EXPECT_FALSE(placed.contains(item)) << item->name;
  }
}

TEST(TreasurePools, AChestDrawsNoMoreThanItsFreeCells) {
  Scene scene{"@"};
  Treasure& treasure = stocked(scene, TreasureMode::Outdoor);
  for (const int free_cells : {0, 1, 2}) {
    for (int level = 1; level <= 10; ++level) {
      // Lockpicks fill the chest until no more than the wanted number of cells is free.
      const EntityRef chest = scene.game.objects.make("chest02EW");
      while (ContainerSpace(*chest) > free_cells) ContainerStow(*chest, scene.game.items.make("lockpicks"));
      const std::size_t held = chest->container->inventory.size();
      const std::size_t pooled = treasure.remaining_items().size();
      treasure.fill_container(*chest, level);
      EXPECT_GE(ContainerSpace(*chest), 0);
      // What leaves the pool must arrive in the chest. An item drawn before its room was checked
      // would shrink the pool by one and leave the chest as it was. One stock serves all 30
      // chests, so both counts are taken afresh for each.
      EXPECT_EQ(pooled - treasure.remaining_items().size(), chest->container->inventory.size() - held)
          << free_cells << " free cells at level " << level;
    }
  }
}

}  // namespace
}  // namespace tarnwick
