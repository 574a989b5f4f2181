/*
 * Drives the item commands and checks where things end up: on the floor, in a container's grid, or
 * worn. The broad test makes random moves and after each takes a Census, which walks the map and
 * fails if an item and its place disagree or the totals change. The narrower tests look at slots,
 * menus and floated texts. Answers have to be queued before the run, because a command that finds
 * none is cancelled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/character/attributes.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/character/party.h"
#include "game/commands/menus.h"
#include "game/persistence/archiver.h"
#include "host/map/map.h"
#include "host/map/minimap.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Relies on each gift taking up room; an item that joined an existing stack would leave the space
// as it is and the loop would not end.
void fill(Scene& scene, Entity& container) {
  while (ContainerSpace(container) > 0) scene.give(container, "lockpicks");
}

/// Every item in the area, once for each place that has it. Checks that item and place agree.
class Census {
 public:
  Census(const Game& game, Rect area) {
    for (const Point cell : area) {
      for (const auto& entity : game.map.snapshot(cell)) visit(as_entity(entity));
    }
  }

  std::vector<EntityRef> items;
  // Pieces by ident, with a stack counted at its size, so that splitting four apples into 1 and 3
  // leaves the total at 4.
  std::map<std::string, int> units;

 private:
  // A character can hold things in three ways, in the grid, worn or as its light item; an item
  // found in two of them reaches count twice and fails there.
  void visit(const EntityRef& entity) {
    if (entity->layer() == Layer::Item) count(entity, nullptr, nullptr);
    if (entity->container) visit_grid(entity);
    if (!entity->character) return;
    for (const EntityRef& item : worn_items(*entity)) count(item, nullptr, entity);
    if (entity->character->light_item) count(entity->character->light_item, nullptr, entity);
  }

  void visit_grid(const EntityRef& holder) {
    // Cells of packed items are relative to the grid and start at 1, so a grid w wide ends at
    // column w. A second item on one cell fails on the insert.
    const Rect grid{1, 1, holder->container->space.w, holder->container->space.h};
    std::set<Point> taken;
    for (const EntityRef& item : holder->container->inventory) {
      count(item, holder, nullptr);
      EXPECT_TRUE(grid.contains(item->cell()) && taken.insert(item->cell()).second) << item->ident;
    }
  }

  // Two nulls stand for the floor; otherwise one of holder and wielder is set and the item must be
  // off the map.
  void count(const EntityRef& item, const EntityRef& holder, const EntityRef& wielder) {
    EXPECT_EQ(item->holder(), holder) << item->ident;
    EXPECT_EQ(item->wielder(), wielder) << item->ident;
    EXPECT_EQ(item->on_map(), !holder && !wielder) << item->ident;
    EXPECT_FALSE(has_item(items, item)) << item->ident;
    items.push_back(item);
    units[item->ident] += item->item->stack.value_or(1);
  }
};

/// Two times in three the player answers; the script then runs out, which cancels.
void script_answers(Scene& scene, Random& random, Rect area) {
  // Answers left over from the last turn would otherwise be taken by this one.
  scene.frontend.taps.clear();
  scene.frontend.drops.clear();
  while (random.roll(3) > 1) {
    const Point cell{random.roll(area.w), random.roll(area.h)};
    scene.frontend.taps.push_back(cell);
    ScreenTarget& drop = scene.frontend.drops.emplace_back();
    if (random.roll(2) == 1) {
      // The extra column lies just outside the pack, so drops beside the grid are tried as well.
      drop.inventory_cell = Point{random.roll(pack_size.w + 1), random.roll(pack_size.h)};
    } else {
      drop.member = random_item(random, scene.game.main_party.members);
    }
  }
}

TEST(ItemCommands, InAnyOrderLeaveEveryItemInExactlyOnePlace) {
  Scene scene{"...", "@1.", "..#"};
  const Rect area{1, 1, 3, 3};
  const EntityRef chest = scene.put("chest02EW", {2, 1});
  scene.run("show_inventory", scene.hero(), chest);
  for (Entity* holder : {&scene.hero(0), &scene.hero(1)}) {
    scene.give(*holder, "apple")->item->stack = 4;
    for (const auto* ident : {"greatsword01", "dagger01", "dagger02", "buckler01", "ring01", "ring02", "torch01"}) {
      scene.give(*holder, ident);
    }
    scene.wear(*holder, "longsword01");
    scene.wear(*holder, "ring03");
    fill(scene, *holder);
  }
  fill(scene, *chest);

  const std::vector<std::string> keys{"take_item", "take_all",   "drop_item",     "drop",         "drop_stack",
                                      "move_item", "equip_item", "equip_offhand", "unequip_item", "give_item"};
  // Taken once before the first turn; no command may create or lose a single unit after that.
  const auto units = Census{scene.game, area}.units;
  std::set<std::string> performed;
  // The fixed seed repeats the same turns in each run, so a failure can be replayed; the loop also
  // ends at the first one, before later turns blur it.
  Random random{7};
  for (int turn = 0; turn < 600 && !HasFailure(); ++turn) {
    const std::string key = random_item(random, keys);
    const EntityRef actor = random_item(random, scene.game.main_party.members);
    const auto targets = key == "take_all" ? std::vector{chest} : Census{scene.game, area}.items;
    const auto deed_on = [&](const EntityRef& target) { return scene.game.actions.make(key, actor, target); };
    // Validation uses a throwaway action; the chosen target gets a fresh one below, after the
    // answers are scripted.
    const auto valid = filtered(targets, [&](const EntityRef& each) { return deed_on(each)->validate().offered(); });
    if (valid.empty()) continue;

    script_answers(scene, random, area);
    scene.run(deed_on(random_item(random, valid)));
    performed.insert(key);
    EXPECT_EQ(Census(scene.game, area).units, units) << key << " in turn " << turn;
  }
  // Guards against an empty success: all ten commands must have been run at least once, even if
  // some were cancelled.
  EXPECT_EQ(performed.size(), keys.size());
}

TEST(ItemCommands, ACancelledOrRefusedItemStaysWhereItWas) {
  for (const auto* key : {"drop_item", "unequip_item", "give_item"}) {
    Scene scene{"@1."};
    const EntityRef sword = scene.wear(scene.hero(), "longsword01");
    fill(scene, scene.hero());
    scene.put("skull", {3, 1});
    // No tap is queued here, which cancels; the second run is sent to the cell of the skull. The
    // text count below spans both runs.
    scene.run(key, scene.hero(), sword);
    scene.frontend.taps = {{3, 1}};
    scene.run(key, scene.hero(), sword);
    EXPECT_EQ(slot_of(scene.hero(), *sword), Slot::HandRight) << key;
    EXPECT_EQ(scene.floated().size(), 1U) << key;
  }
}

TEST(ItemCommands, PuttingSomethingIntoAFarChestMarksItsBlockForTheNextSave) {
  Scene scene{"@......................................."};
  const EntityRef chest = scene.put("chest02EW", {40, 1});
  const EntityRef ring = scene.give(scene.hero(), "ring01");
  // Starts the blocks as untouched after the set-up, so that the mark found below comes from the
  // drop.
  scene.game.archiver.init_blocks(Touched::No);
  scene.frontend.taps = {chest->cell()};
  scene.run("drop_item", scene.hero(), ring);
  EXPECT_EQ(ring->holder(), chest);
  EXPECT_THAT(scene.game.archiver.get_touched(), Contains(Point{40 / Archiver::block_size, 0}));
}

TEST(ItemCommands, DropPassesOverItemsWallsAndContainers) {
  Scene scene{"#@.", "..."};
  scene.put("skull", {2, 1});
  scene.put("chest02EW", {3, 1});
  const EntityRef ring = scene.give(scene.hero(), "ring01");
  scene.run("drop", scene.hero(), ring);
  EXPECT_EQ(entity_at(scene.game, {2, 2}, Layer::Item), ring);
}

TEST(Equipping, FollowsTheRulesOfHands) {
  Scene scene{"@"};
  Entity& hero = scene.hero();
  const EntityRef shield = scene.wear(hero, "buckler01");
  const EntityRef greatsword = scene.give(hero, "greatsword01");
  const EntityRef dagger = scene.give(hero, "dagger01");

  shield->item->cursed = true;
  EXPECT_THAT(item_menu(scene, *greatsword), Contains("(can't unequip cursed item)"));
  shield->item->cursed = false;
  scene.run("equip_item", hero, greatsword);
  EXPECT_THAT(worn_items(hero), ElementsAre(greatsword));
  EXPECT_THAT(item_menu(scene, *shield), Contains("(holding two handed weapon)"));

  // With the pack full the exchange works because the dagger vacates a cell for the greatsword.
  // The way back is refused, as the dagger would need a free one.
  fill(scene, hero);
  scene.run("equip_offhand", hero, dagger);
  EXPECT_EQ(slot_of(hero, *dagger), Slot::HandLeft);
  EXPECT_EQ(greatsword->holder().get(), &hero);
  EXPECT_THAT(item_menu(scene, *greatsword), Contains("(not enough space to unequip)"));
  hero.race = "halfling";
  EXPECT_THAT(item_menu(scene, *greatsword), Contains("(can't wield)"));
}

TEST(Equipping, AnOffHandWeaponPutsAnUncursedTwoHanderInTheFirstFreeCell) {
  Scene scene{"@"};
  Entity& hero = scene.hero();
  const EntityRef greatsword = scene.wear(hero, "greatsword01");
  const EntityRef dagger = scene.give(hero, "dagger01");
  // Read while the dagger still occupies its own cell, so a sword put there instead would fail the
  // last check.
  const Point first_free = *ContainerFreeSpot(hero);

  greatsword->item->cursed = true;
  EXPECT_THAT(item_menu(scene, *dagger), Contains("(can't unequip cursed item)"));
  greatsword->item->cursed = false;
  scene.run("equip_offhand", hero, dagger);
  EXPECT_EQ(slot_of(hero, *dagger), Slot::HandLeft);
  EXPECT_EQ(greatsword->holder().get(), &hero);
  EXPECT_EQ(greatsword->cell(), first_free);
}

TEST(Theft, IsNoticedOnlyByTheOwnersAndOnlyWhenTheyBeatTheThief) {
  struct Case {
    const char* faction;
    int spot_roll;
    const char* floated;
  };
  for (const Case& each :
       {Case{"red", 1, "stole item"}, Case{"blue", 20, "stole item"}, Case{"red", 20, "Stop! Thief!"}}) {
    Scene scene{"@....e"};
    scene.enemy().ai.ensure();
    scene.enemy_party().faction = Faction{"orc", each.faction};
    scene.enemy_party().mod_affinity(scene.game.main_party, 40);
    const EntityRef ring = scene.put("ring01", {1, 1});
    ring->fixture.ensure().owner = Faction{"orc", "red"};
    EXPECT_THAT(menu(scene, *ring), Contains("steal from red orcs"));

    // The second die is the watcher's: a 1 misses the theft, a 20 sees it but matters only in the
    // owning faction. Being caught costs 15 affinity, 40 to 25, yet the ring is taken either way.
    scene.dice({10, each.spot_roll, 2});
    scene.run("take_item", scene.hero(), ring);
    EXPECT_EQ(ring->holder().get(), &scene.hero());
    EXPECT_THAT(scene.floated(), ElementsAre(each.floated));
    EXPECT_EQ(scene.enemy_party().affinity(scene.game.main_party), each.floated == std::string{"stole item"} ? 40 : 25);
  }
}

TEST(Searching, KeepsTheFindHiddenUntilSomebodyHasRoom) {
  Scene scene{"@."};
  const EntityRef well = scene.put("well", {2, 1});
  well->fixture = {.item_proto = "ring01", .item = true};
  fill(scene, scene.hero());
  scene.run("search_object", scene.hero(), well);
  EXPECT_THAT(scene.floated(), IsEmpty());
  // One freed cell is enough. The earlier search said nothing and left the ring in the well; the
  // next finds it, and the one after comes up empty.
  scene.hero().container->inventory.pop_back();
  scene.run("search_object", scene.hero(), well);
  scene.run("search_object", scene.hero(), well);
  EXPECT_THAT(scene.floated(), ElementsAre("got an item!", "found nothing"));
}

TEST(Eating, SharesAStackOutUntilItIsGone) {
  Scene scene{"@12."};
  const EntityRef apples = scene.give(scene.hero(), "apple");
  apples->item->stack = 2;
  scene.hero(1).character->no_fruit = true;
  scene.hero(2).character->hp.current = 1;
  // The first tap meets the member who takes no fruit and the second an empty cell, so the
  // question is put again. Two apples then go to the member at (3, 1), healing 1 + 3 + 6 = 10, and
  // the last tap stays unused after four questions.
  scene.frontend.taps = {{2, 1}, {4, 1}, {3, 1}, {3, 1}, {1, 1}};
  scene.dice({1, 1, 1, 2, 2, 2});
  scene.run("eat", scene.hero(), apples);
  EXPECT_EQ(scene.hero(2).character->hp.current, 10);
  EXPECT_EQ(scene.frontend.questions, 4);
  EXPECT_THAT(scene.hero().container->inventory, IsEmpty());
}

TEST(Maps, MarkWhatIsStillToBeFoundAndAreUsedUp) {
  Scene scene{"@.."};
  scene.put("chest02EW", {2, 1})->container->explored = true;
  const EntityRef chest = scene.put("chest02EW", {3, 1});
  const EntityRef map = scene.give(scene.hero(), "map01");
  // The chest at (2, 1) is already explored, so its marker is dropped. The region may lie far
  // outside this scene of three cells.
  map->chart = {.markers = {{{2, 1}, "looted", ""}, {{3, 1}, "hoard", "red"}}, .region = {{30, 30}}};
  scene.run("read_map", scene.hero(), map);
  EXPECT_THAT(scene.host.minimap.markers(), ElementsAre(testing::Key("hoard")));
  EXPECT_EQ(chest->fixture->marked, "hoard");
  EXPECT_TRUE(scene.host.minimap.explored({30, 30}));
  EXPECT_THAT(scene.floated(), ElementsAre("X marks the spot!", "mapped a region!"));
  EXPECT_FALSE(map->holder());
}

TEST(Reforging, JoinsOnlyAPairOfOneColour) {
  Scene scene{"@."};
  const EntityRef anvil = scene.put("anvil01", {2, 1});
  const auto lay_piece = [&](const char* color) {
    const EntityRef piece = scene.give(*anvil, "brokenhilt");
    piece->item->color = color;
    piece->item->combine_result = "longsword01";
  };
  lay_piece("red");
  lay_piece("blue");
  EXPECT_THAT(menu(scene, *anvil), Not(Contains("reforge")));
  lay_piece("red");
  scene.run("reforge", scene.hero(), anvil);
  EXPECT_THAT(transformed_array(anvil->container->inventory, [](const EntityRef& item) { return item->ident; }),
              ElementsAre("brokenhilt", "longsword01"));
}

}  // namespace
}  // namespace tarnwick
