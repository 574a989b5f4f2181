/*
 * Exercises commands on the surroundings, among them doors, lamps, stairs, warp stones, summons
 * and spreading waves. A test typically puts an object on the text map, sets its state by hand,
 * runs the command or calls the function behind it, and then reads the entity, light, text pane or
 * map. Journeys and waves play out over time, so the clock must be run or the scene settled before
 * the checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/action/action_registry.h"
#include "game/action/commands/lights.h"
#include "game/action/commands/propagate.h"
#include "game/action/commands/trigger_summon.h"
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/commands/menus.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/panels/text_panes.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Commands, AllFindTheirHelp) {
  Scene scene{"@"};
  for (const std::string& key : scene.game.actions.keys()) {
    EXPECT_NO_THROW(scene.game.actions.make(key, scene.hero().ref(), scene.hero())->long_info()) << key;
  }
}

TEST(Doors, ALockedOneNeedsItsKeyAndThenOffersOpenAndCloseInTurn) {
  Scene scene{"@."};
  const EntityRef door = scene.put("doorironEW", {2, 1});
  door->state = State::Locked;
  door->lock.ensure().keycode = 7;
  EXPECT_THAT(menu(scene, *door), IsEmpty());

  const EntityRef key = scene.put("key01", {1, 1});
  key->lock.ensure().keycode = 7;
  scene.run("take_item", scene.hero(), key);
  for (const auto* deed : {"unlock", "open", "close", "open"}) {
    // The menu is checked before the deed, so each step proves what the last one left: unlocking
    // gives a closed door, opening one that can be closed.
    EXPECT_THAT(menu(scene, *door), ElementsAre(deed));
    scene.run(deed, scene.hero(), door);
  }
}

TEST(Doors, UnlockingOneLeavesAnOpenDoorBesideItOpen) {
  Scene scene{"@.."};
  const EntityRef door = scene.put("doorironEW", {2, 1});
  door->state = State::Locked;
  door->lock.ensure().keycode = 7;
  const EntityRef beside = scene.put("doorironEW", {3, 1});
  beside->state = State::Open;
  const EntityRef key = scene.put("key01", {1, 1});
  key->lock.ensure().keycode = 7;
  scene.run("take_item", scene.hero(), key);
  scene.run("unlock", scene.hero(), door);
  EXPECT_EQ(door->state, State::Closed);
  EXPECT_EQ(beside->state, State::Open);
}

TEST(Containers, ThePacksOfThePartyAreHiddenRatherThanClosed) {
  Scene scene{"@1."};
  const EntityRef chest = scene.put("chest02EW", {3, 1});
  scene.run("show_inventory", scene.hero(), chest);
  scene.hero(1).container->show_inventory = true;
  for (const auto& [target, name] : {std::pair{chest, "close"}, {scene.hero(1).ref(), "hide inventory"}}) {
    const ActionRef deed = scene.game.actions.make("hide_inventory", scene.hero().ref(), *target);
    EXPECT_TRUE(deed->validate().offered());
    EXPECT_EQ(deed->name, name);
  }
}

TEST(Lamps, AreLitAndPutOutWithoutAnyAction) {
  Scene scene{"@..........."};
  // No ambient light and a hero eleven cells off leave the pit as the one source measured. Burning
  // also blocks its cell.
  scene.host.light.set_ambient(0);
  const EntityRef pit = scene.put("firepit", {12, 1});
  ignite(scene.game, *pit);
  EXPECT_GT(scene.host.light.level(pit->cell()), 0);
  EXPECT_FALSE(CheckPassable(scene.game, pit->cell()));
  extinguish(scene.game, *pit);
  EXPECT_EQ(scene.host.light.level(pit->cell()), 0);
  EXPECT_TRUE(CheckPassable(scene.game, pit->cell()));
}

TEST(Stairs, TakeThePartyAndShowTheHardestMessagePerceivedOnce) {
  Scene scene{"@1.   ...", "...   ..."};
  const EntityRef stairs = scene.put("stairs_down", {1, 2});
  // A roll of 10 reaches the messages at 0 and 10 but not 11, so tracks is the hardest one
  // perceived. The whole list is gone afterwards, whispers included.
  stairs->route = {
      .location = Point{8, 1}, .dir = Climb::Down, .down_messages = {{0, "damp"}, {11, "whispers"}, {10, "tracks"}}};
  scene.hero(1).character->wait_here = true;
  scene.dice({10});
  scene.run("climb_down", scene.hero(), stairs);
  // The far side begins at column 7, beyond a gap in the map; time must pass before the party, the
  // waiting member included, stands there.
  scene.host.run_for(1100);
  for (const EntityRef& member : scene.game.main_party.members) EXPECT_GE(member->cell().x, 7);
  EXPECT_EQ(scene.host.text_panes.prompt(), "tracks");
  scene.host.text_panes.tap_prompt();
  EXPECT_THAT(stairs->route->down_messages, IsEmpty());
}

TEST(WarpStones, FormARingThatSurvivesALostStone) {
  Scene scene{"@........."};
  const EntityRef orb = scene.give(scene.hero(), "warporb");
  const auto activate = [&](int x) {
    EntityRef stone = scene.put("menhirblack01", {x, 1});
    scene.run("warp_activate", scene.hero(), stone);
    return stone;
  };
  const EntityRef oldest = activate(2);
  EXPECT_THAT(menu(scene, *oldest), Not(Contains("warp")));
  const EntityRef middle = activate(4);
  const EntityRef newest = activate(6);
  // A new stone points to the one before it and the oldest to the newest: 6 to 4 to 2 and back to
  // 6.
  EXPECT_EQ(newest->route->warp_location, middle->cell());
  EXPECT_EQ(middle->route->warp_location, oldest->cell());
  EXPECT_EQ(oldest->route->warp_location, newest->cell());
  EXPECT_EQ(orb->route->warp_location, oldest->cell());

  // After the removal the stone at 4 leads to a lost one. Activating one at 8 closes the ring
  // again: 8 to 6 to 4 to 8.
  scene.game.map.remove(*oldest);
  const EntityRef added = activate(8);
  EXPECT_EQ(added->route->warp_location, newest->cell());
  EXPECT_EQ(middle->route->warp_location, added->cell());
}

TEST(WarpStones, LendTheirJourneyToAnOrbNearby) {
  Scene scene{"@.  ..  .."};
  const EntityRef orb = scene.give(scene.hero(), "warporb");
  orb->route = {.warp_location = Point{5, 1}};
  scene.put("menhirblack01", {2, 1})->route = {.activated = true, .warp_location = Point{9, 1}};
  // The stone beside the hero lends its target first, column 9, landing him at 10. From there it
  // is out of reach, so the orb uses its own, column 5, and he lands at 6.
  for (const int landing : {10, 6}) {
    scene.run("use_warp_orb", scene.hero(), orb);
    scene.host.run_for(1100);
    EXPECT_EQ(scene.hero().cell(), (Point{landing, 1}));
  }
}

TEST(Obelisks, BlessEveryMemberOnce) {
  Scene scene{".@1"};
  const EntityRef obelisk = scene.put("obelisk01", {1, 1});
  scene.hero(1).character->hp.current = 3;
  scene.run("bless_party", scene.hero(), obelisk);
  EXPECT_EQ(scene.hero(1).character->hp, (HitPoints{24, 24}));
  EXPECT_THAT(menu(scene, *obelisk), Not(Contains("bless party")));
}

TEST(Summons, FillNoMoreCellsThanThereAreWithOneActiveParty) {
  Scene scene{"@..."};
  // Three creatures are asked for on two cells, so two appear.
  scene.run(trigger_summon(scene.game, {{3, 1}, {4, 1}}, 3, {{"imp01", "soldier"}}));
  const std::vector<EntityRef>& active = scene.game.ai.active();
  // Stops the test here, as calling front on an empty list would be undefined.
  ASSERT_EQ(active.size(), 2U);
  EXPECT_EQ(party_of(*active.front()).members, active);
  EXPECT_EQ(active.front()->cell(), (Point{4, 1}));
}

TEST(Summons, TheTomesCreatureSpeaksBeforeItAttacks) {
  Scene scene{"@."};
  scene.run("summon", scene.hero(), scene.give(scene.hero(), "necronomicon"));
  EXPECT_EQ(creature_at(scene.game, {2, 1})->ident, "balrog01");
  EXPECT_FALSE(scene.game.env.combat);
  scene.host.text_panes.tap_page();
  scene.host.text_panes.tap_page();
  EXPECT_TRUE(scene.game.env.combat);
}

TEST(Waves, ApplyFiveRingsAndEachCellOnce) {
  Scene scene{"@"};
  std::set<Point> fuel;
  for (const Point cell : Rect{11, 10, 8, 2}) fuel.insert(cell);
  const auto burns = [&](Point cell) { return fuel.contains(cell); };
  const Wave::Apply burn = [&](Point cell) {
    // An erase that finds nothing means the wave came to a cell twice.
    EXPECT_EQ(fuel.erase(cell), 1U);
    // Starts another wave from within the running one, which must cope with that while it applies
    // its cells.
    Propagate(scene.game, {cell}, burns, {});
  };
  Propagate(scene.game, {{10, 10}}, burns, burn);
  scene.settle();
  // Five rings from x = 10 burn up to x = 15. The second wave starts there and clears the
  // remaining 16 to 18.
  EXPECT_EQ(*fuel.begin(), (Point{16, 10}));

  Propagate(scene.game, {{15, 10}}, burns, burn);
  scene.settle();
  EXPECT_THAT(fuel, IsEmpty());
}

}  // namespace
}  // namespace tarnwick
