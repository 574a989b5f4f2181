/*
 * Checks how party members gather, follow, rise, change order, join and hide, by giving commands
 * and reading back cells, layers, member lists and floated texts. Walks take time, so a test
 * settles the scene before it looks at positions. Followers form a chain that starts at the
 * leader, and a lying member sits on another map layer than a standing one, so two can share a
 * cell.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "game/commands/menus.h"
#include "host/light/light.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Gathering, LeavesWaitingMembersBehindUnlessForced) {
  Scene scene{"@....1...2", ".........."};
  Party& party = scene.game.main_party;
  scene.run("wait", scene.hero(), scene.hero(1));
  party.gather();
  scene.settle();
  EXPECT_EQ(scene.hero(1).cell(), (Point{6, 1}));
  EXPECT_LT(Distance(scene.hero(2), scene.hero()), 2);
  // The waiting member is skipped in the chain: the leader is followed directly by the second
  // mate.
  EXPECT_EQ(scene.hero().character->follower.lock().get(), &scene.hero(2));

  // A member left lying is stood up, so that it does not stand on the creature layer while it lies.
  scene.act([&] { set_prone(scene.game, scene.hero(1), true); });
  // Forcing overrides the wait and rebuilds the chain as leader, first, second; the gathering flag
  // must be off again once they have arrived.
  party.gather(true);
  scene.settle();
  EXPECT_FALSE(scene.hero(1).character->prone);
  EXPECT_EQ(scene.hero(1).layer(), Layer::Creature);
  EXPECT_LT(Distance(scene.hero(1), scene.hero()), 2);
  EXPECT_EQ(scene.hero().character->follower.lock().get(), &scene.hero(1));
  EXPECT_EQ(scene.hero(1).character->follower.lock().get(), &scene.hero(2));
  EXPECT_FALSE(party.gathering);
}

TEST(StandingUp, WaitsUntilNobodyStandsOnTheCell) {
  enum class Rise { AtTheRoundStart, ByTheCommand, ByAStep };
  for (const Rise rise : {Rise::AtTheRoundStart, Rise::ByTheCommand, Rise::ByAStep}) {
    SCOPED_TRACE(static_cast<int>(rise));
    Scene scene{"@12", "#.."};
    Game& game = scene.game;
    Entity& lying = scene.hero(1);
    Entity& above = scene.hero(2);
    scene.act([&] { set_prone(game, lying, true); });
    // Possible because the lying member has left the creature layer; from here on, standing up
    // would put two on one layer of the cell.
    place(game, above.ref(), lying.cell());
    // Reading the texts also empties them, so those of the set-up do not count below.
    scene.floated();
    // Out from under the other, the steps go down; into the wall, or onto the leader who would then stand on the
    // other's cell, they are refused.
    const auto try_to_rise = [&](std::initializer_list<Point> steps) {
      switch (rise) {
        case Rise::AtTheRoundStart: return scene.act([&] { game.env.update_awareness(); });
        case Rise::ByTheCommand: return static_cast<void>(scene.run("get_up", lying, lying));
        case Rise::ByAStep:
          return scene.act([&] {
            for (const Point step : steps) step_actor(game, lying, step);
          });
      }
    };
    // Asks the map, not just the entity: if one had taken another's place on a layer, the lookup
    // would return the wrong one.
    const auto expect_everyone_on_the_map = [&] {
      for (const Entity* each : {&scene.hero(), &lying, &above}) {
        EXPECT_EQ(entity_at(game, each->cell(), each->layer()).get(), each) << each->name;
      }
    };

    try_to_rise({{-1, 1}, {-1, 0}});
    expect_everyone_on_the_map();
    EXPECT_TRUE(lying.character->prone);
    EXPECT_EQ(lying.layer(), Layer::Lying);
    EXPECT_EQ(lying.cell(), above.cell());
    EXPECT_EQ(scene.floated(),
              rise == Rise::ByTheCommand ? std::vector<std::string>{"no room"} : std::vector<std::string>{});

    // The one who rises by a step leaves the cell himself, to (2, 2); in the other two cases the
    // cell has to be cleared for him.
    if (rise != Rise::ByAStep) place(game, above.ref(), {3, 2});
    try_to_rise({{0, 1}});
    expect_everyone_on_the_map();
    EXPECT_FALSE(lying.character->prone);
    EXPECT_EQ(lying.layer(), Layer::Creature);
    EXPECT_NE(lying.cell(), above.cell());
  }
}

// A creature of the rules tries to rise every round: it stays down in silence, where a hero is told why.
TEST(StandingUp, OnlyTheHeroesSayThatThereIsNoRoom) {
  Scene scene{"@1", "ee"};
  Game& game = scene.game;
  for (Entity* lying : {&scene.hero(1), &scene.enemy(1)}) {
    Entity& above = lying == &scene.hero(1) ? scene.hero() : scene.enemy();
    scene.act([&] { set_prone(game, *lying, true); });
    place(game, above.ref(), lying->cell());
    scene.floated();
    scene.run("get_up", *lying, *lying);
    EXPECT_TRUE(lying->character->prone) << lying->name;
    EXPECT_EQ(scene.floated(), in_main_party(*lying) ? std::vector<std::string>{"no room"} : std::vector<std::string>{})
        << lying->name;
  }
}

TEST(PartyOrders, AfterSoloTheLeaderWalksAloneUntilSomebodyIsCalled) {
  Scene scene{"1@....."};
  scene.run("gosolo", scene.hero(), scene.hero());
  scene.plan_walk({7, 1});
  scene.settle();
  EXPECT_EQ(scene.hero(1).cell(), (Point{1, 1}));
  EXPECT_THAT(menu(scene, scene.hero(1)), ElementsAre("follow"));
  scene.run("follow", scene.hero(), scene.hero(1));
  // The leader stopped at (7, 1), so the called mate ends one cell behind him.
  EXPECT_EQ(scene.hero(1).cell(), (Point{6, 1}));
}

TEST(PartyOrders, ChangeTheMarchingOrderButNeverForAStranger) {
  Scene scene{"@12.e"};
  Party& party = scene.game.main_party;
  const auto hero = [&](int number) { return scene.hero(number).ref(); };
  party.set_leader(scene.hero(2));
  // The stranger must change nothing: the order stays 2, 0, 1 from the call before.
  party.set_leader(scene.enemy());
  scene.settle();
  EXPECT_THAT(party.members, ElementsAre(hero(2), hero(0), hero(1)));
  EXPECT_THAT(menu(scene, scene.hero(1)), Not(Contains("back")));

  // Moves the leader one place down, from 2, 0, 1 to 0, 2, 1, and the acting hero changes with the
  // lead.
  scene.run("order_back", scene.hero(2), scene.hero(2));
  EXPECT_THAT(party.members, ElementsAre(hero(0), hero(2), hero(1)));
  EXPECT_EQ(scene.game.env.actor, hero(0));
}

TEST(PartyOrders, ARecruitLeavesItsOldPartyAndStopsActingOnItsOwn) {
  Scene scene{"@.e"};
  const EntityRef imp = scene.spawn("imp01", {2, 1}, "soldier");
  EXPECT_THAT(menu(scene, *imp), Not(Contains("recruit")));
  // Waiting is what opens the recruit offer here; the menu above, before the flag was set, had
  // none.
  imp->character->wait_here = true;
  scene.run("recruit", scene.hero(), imp);
  EXPECT_TRUE(in_main_party(*imp));
  EXPECT_THAT(scene.enemy_party().members, ElementsAre(scene.enemy().ref()));
  EXPECT_THAT(scene.game.ai.active(), IsEmpty());

  // Nor does a blow give it a mind again.
  scene.act([&] { receive_damage(scene.game, *imp, &scene.enemy(), Damage(1, Effect::Physical)); });
  EXPECT_THAT(scene.game.ai.active(), IsEmpty());
}

TEST(Hiding, TiesGoToTheHiderAndAGoodGuessToTheEnemy) {
  struct Case {
    int guess;
    int spot_over_sneak;
    bool hidden;
  };
  for (const Case& each : {Case{1, 0, true}, Case{1, 1, false}, Case{10, 0, false}}) {
    Scene scene{"@....e"};
    Entity& enemy = scene.enemy();
    // Without light the spotting modifier is 0, which the assertion below secures, so the dice
    // alone settle each case.
    scene.hero().light_source = nullptr;
    scene.host.light.update();
    enemy.ai.ensure().awareness = {{scene.hero().ref(), -50}};
    scene.game.env.order = {scene.hero().ref(), enemy.ref()};
    ASSERT_EQ(spot_mod(scene.game, enemy, scene.hero().cell()), 0);

    // The hider rolls 10, then come the guess and the spot roll. A spot of 10 ties and loses him,
    // 11 keeps him in sight, and a guess of 10 does so despite the tie.
    scene.dice({10, each.guess, 10 + each.spot_over_sneak});
    scene.run("hide", scene.hero(), scene.hero());
    EXPECT_EQ(enemy.ai->awareness.empty(), each.hidden) << each.guess << " " << each.spot_over_sneak;
  }
}

}  // namespace
}  // namespace tarnwick
