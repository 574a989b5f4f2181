/*
 * Checks the party on the move, in fights and in death, by playing short scenes and reading the
 * state they leave. Walks are planned and then settled so that every step, trigger and follower
 * has its effect; fights are opened by start_fight() or InitiateCombat() and ended by slay() or by
 * waiting. Initiative bases of 100 and -100 are set where a test depends on who acts first.
 */
#include "game/character/party.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/character/health.h"
#include "game/character/hostility.h"
#include "game/character/movement.h"
#include "game/character/pather.h"
#include "game/support/scene.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/panels/text_panes.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Deals the damage inside a task with the killer as its actor, so that the death and all that
// follows from it run through the scene like any other deed. The 1000 points are meant to exceed
// whatever the victim has.
void slay(Scene& scene, Entity& victim, Entity& killer) {
  const ActionRef blow = make_task(scene.game, {.ident = "blow", .dur = Duration::Full}, [&] {
    receive_damage(scene.game, victim, &killer, Damage(1000));
    return done;
  });
  blow->set_actor(killer.ref());
  scene.run(blow);
}

// A failed ASSERT leaves just this helper, and the calling test goes on. The macro also requires
// the function to return void.
void start_fight(Scene& scene) {
  scene.act([&] { InitiateCombat(scene.game, scene.hero(), scene.enemy()); });
  ASSERT_TRUE(scene.game.env.combat);
}

TEST(Walking, FollowersTrailTheLeaderAndATriggerFiresOnTheWay) {
  Scene scene{"321@......"};
  scene.put("heal", {6, 1});
  scene.hero().character->hp.current = 1;
  scene.plan_walk({10, 1});
  scene.settle();
  // The line keeps its order without gaps: the leader ends in column 10 and the last follower in
  // column 7.
  for (int member = 0; member < 4; ++member) EXPECT_EQ(scene.hero(member).cell(), (Point{10 - member, 1}));
  EXPECT_GT(scene.hero().character->hp.current, 1);
  EXPECT_GT(scene.game.time.now(), 0);
}

TEST(Walking, AWayThatWasBlockedIsSoughtAgainOnceTheMapChanges) {
  Scene scene{"@#."};
  EXPECT_FALSE(scene.game.main_party.move({3, 1}));
  scene.game.map.remove(*entity_at(scene.game, {2, 1}, Layer::Wall));
  // The same goal is asked for twice, so a remembered failure must not outlive the wall that
  // caused it.
  EXPECT_TRUE(scene.game.main_party.move({3, 1}));
}

TEST(Walking, TheFallenTakeNoStep) {
  Scene scene{"@1."};
  Entity& fallen = scene.hero(1);
  fallen.character->hp.current = -20;
  fallen.character->dead = true;
  // The cell ahead is free, so it is the member's death that refuses the step.
  scene.act([&] { EXPECT_FALSE(step_actor(scene.game, fallen, {1, 0})); });
  EXPECT_EQ(fallen.cell(), (Point{2, 1}));
}

TEST(Walking, AStepThatFellsTheStepperStillFiresTheRestOfTheCellAndCounts) {
  Scene scene{"1@."};
  Entity& leader = scene.hero();
  const EntityRef trap = scene.put("torch01", {3, 1});
  // The trap sets the hit points directly, which fells the leader in the middle of the cell's
  // triggers. The second trigger must still run, and the step must still be counted.
  trap->own_behaviour().step_trigger = [](Game&, Entity&, Entity& stepper, Point) {
    stepper.character->hp.current = -3;
  };
  int fired = 0;
  scene.put("heal", {3, 1})->own_behaviour().step_trigger = [&](Game&, Entity&, Entity&, Point) { ++fired; };
  scene.act([&] { step_actor(scene.game, leader, {1, 0}); });
  EXPECT_FALSE(is_conscious(leader));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(scene.game.pather.steps_taken, 1);
}

TEST(Walking, TheStepOnWhichTheWalkerFallsIsCountedAndPassedOnAndTheWalkEnds) {
  Scene scene{"1@...."};
  scene.put("torch01", {4, 1})->own_behaviour().step_trigger = [](Game&, Entity&, Entity& stepper, Point) {
    stepper.character->hp.current = -3;
  };
  scene.plan_walk({6, 1});
  scene.settle();
  // The walk to column 6 breaks off in column 4, where the trap lies. The follower still moves up
  // to column 3, and the fatal step counts as the second of two.
  EXPECT_EQ(scene.hero().cell(), (Point{4, 1}));
  EXPECT_EQ(scene.hero(1).cell(), (Point{3, 1}));
  EXPECT_EQ(scene.game.env.step_frac, 2);
}

TEST(Walking, DuskFallsAsTheLeaderWalksOn) {
  Scene scene{"@.."};
  // The first step brings the count to 250 and the light is still 4; the next one brings the
  // message and lowers it to 3.
  scene.game.pather.steps_taken = 249;
  scene.plan_walk({2, 1});
  scene.settle();
  EXPECT_EQ(scene.host.light.ambient(), 4);
  scene.plan_walk({3, 1});
  scene.settle();
  EXPECT_EQ(scene.host.text_panes.prompt(), "The sun has set...");
  EXPECT_EQ(scene.host.light.ambient(), 3);
}

TEST(Fights, ABlindedMemberRollsToSeeAgainAtEachOfItsTurnsAsCreaturesDo) {
  for (const int roll : {1, 20}) {
    Scene scene{"@e"};
    scene.hero().character->temp.blind = 9;
    scene.hero().character->init_base = 100;
    scene.enemy().character->init_base = -100;
    // Six equal dice, so it does not matter which of them go to initiative and which to the eyes.
    // A 20 cures the blindness, while a 1 merely lets it run down from 9 to 8.
    scene.dice(std::initializer_list<int>{roll, roll, roll, roll, roll, roll});
    start_fight(scene);
    scene.settle();
    ASSERT_TRUE(scene.game.env.is_actor(scene.hero()));
    EXPECT_EQ(scene.hero().character->temp.blind, roll == 20 ? std::nullopt : std::optional{8}) << roll;
  }
}

TEST(Fights, TurnsGoByInitiativeAndTheLastEnemysDeathEndsTheFight) {
  Scene scene{"@1e"};
  scene.hero(1).character->init_base = 100;
  scene.enemy().character->init_base = -100;
  start_fight(scene);
  // Hero 1 leads with 100 and the enemy closes with -100, which leaves the leader in between
  // whatever the dice say.
  EXPECT_THAT(scene.game.env.order, ElementsAre(scene.hero(1).ref(), scene.hero().ref(), scene.enemy().ref()));
  EXPECT_TRUE(scene.game.env.is_actor(scene.hero(1)));
  scene.run("wait", scene.hero(1), scene.hero(1));
  EXPECT_TRUE(scene.game.env.is_actor(scene.hero()));

  slay(scene, scene.enemy(), scene.hero());
  EXPECT_FALSE(scene.game.env.combat);
  EXPECT_EQ(scene.hero().character->record->kills, (Counts{{"orc", 1}}));
}

TEST(Fights, OneInWhichNobodySeesAnEnemyPetersOut) {
  Scene scene{"@#e"};
  // start_fight() would not do here, as it insists that combat is still on afterwards. The count
  // of fights, checked below, shows that one did begin.
  scene.act([&] { InitiateCombat(scene.game, scene.hero(), scene.enemy()); });
  for (int turn = 0; turn < 3 && scene.game.env.combat; ++turn) scene.run("wait", scene.hero(), scene.hero());
  EXPECT_EQ(scene.game.env.fights, 1);
  EXPECT_FALSE(scene.game.env.combat);
  // The enemy is still alive, so the fight ended for want of anyone in sight and not through a
  // death.
  EXPECT_FALSE(is_dead(scene.enemy()));
}

TEST(Fights, WhenTheLastHeroFallsTheKillersTakeThePartysPlaceLookingLikeHeroesAtOnce) {
  Scene scene{"@e"};
  Entity& killer = scene.enemy();
  scene.hero().character->init_base = 100;
  start_fight(scene);
  // The hero has seen the killer coming, and read its health.
  ASSERT_EQ(killer.outline, Outline::Hostile);
  // The killer is given the marks of an enemy that has been looked over, an outline and a health
  // meter, so that there is something to clear away when it joins the main party.
  insert_hp_meter(killer);
  killer.meters_shown = true;
  slay(scene, scene.hero(), killer);
  EXPECT_FALSE(scene.game.env.combat);
  while (scene.host.text_panes.tap_page()) scene.settle();
  EXPECT_TRUE(scene.frontend.death_screen_shown);
  // Read after the text pages have been tapped through and settled. The killer is now the whole
  // main party, and the fallen hero is no longer a member.
  EXPECT_THAT(scene.game.main_party.members, ElementsAre(killer.ref()));
  EXPECT_EQ(killer.outline, Outline::None);
  EXPECT_FALSE(killer.meters_shown);
  EXPECT_TRUE(killer.meters().empty());
}

TEST(Death, AMemberLeavesAllItsBelongingsInACorpse) {
  Scene scene{"@1e"};
  scene.hero().character->init_base = 100;
  const EntityRef worn = scene.wear(scene.hero(1), "club01");
  const EntityRef carried = scene.give(scene.hero(1), "torch01");
  slay(scene, scene.hero(1), scene.enemy());

  EXPECT_THAT(scene.game.main_party.members, ElementsAre(scene.hero().ref()));
  // The corpse is found through the club, whose holder has changed from the dead member to the
  // container.
  const EntityRef corpse = worn->holder();
  ASSERT_TRUE(corpse);
  // The corpse is all that lies in the cell: the member is gone from the map and no belongings are
  // strewn beside it.
  EXPECT_THAT(entities_at(scene.game, {2, 1}), ElementsAre(corpse));
  EXPECT_THAT(corpse->container->inventory, UnorderedElementsAre(worn, carried));
}

}  // namespace
}  // namespace tarnwick
