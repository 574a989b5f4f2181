/*
 * Checks the spells that heal, shield, move, turn, weaken, remove or summon creatures rather than
 * simply hurt them. Each test draws a one-row map, fixes the dice in the order in which the spell
 * rolls them and casts at a fixed power, then compares hit points, places, parties and floated
 * words. Tests that touch the turn order stage a fight first, because the spells change that order
 * directly.
 */
#include "game/base/loaders.h"
#include "game/character/containers.h"
#include "game/character/health.h"
#include "game/character/npc.h"
#include "game/character/perception.h"
#include "game/character/round.h"
#include "game/magic/casting_scene.h"
#include "host/panels/text_panes.h"

namespace tarnwick {
namespace {

TEST(Heal, RestoresHitPointsAndMovementAndAddsTemporaryOnes) {
  CastingScene scene{"@1"};
  Character& patient = *scene.hero(1).character;
  patient.hp.current = 1;
  patient.speed_penalty = 3;
  scene.dice({4, 4, 1, 2});
  // The first two dice and the power heal 4 + 4 + 3 = 11, which takes the patient from 1 to 12 of
  // 20 hit points.
  scene.cast("heal", 3, {{2, 1}});
  EXPECT_EQ(patient.hp, (HitPoints{20, 12, 3}));
  EXPECT_EQ(patient.speed_penalty, 1);
}

TEST(Heal, WithoutPowerTakesNothingAway) {
  CastingScene scene{"@1"};
  Character& patient = *scene.hero(1).character;
  patient.hp.current = 5;
  scene.dice({1, 1, 1, 1});
  // The dice and the power would come to less than nothing, so the amount has to stop at 0 or the
  // spell would wound its patient.
  scene.cast("heal", -5, {{2, 1}});
  EXPECT_EQ(patient.hp.current, 5);
}

TEST(HealAll, TreatsAlliesOnly) {
  CastingScene scene{"@1e"};
  for (Entity* each : {&scene.hero(0), &scene.hero(1), &scene.enemy()}) each->character->hp.current = 5;
  // Each ally gets a die of his own plus the power: 5 + 1 + 1 = 7 and 5 + 4 + 1 = 10. The enemy
  // takes no die.
  scene.dice({1, 4});
  scene.cast("heal_all", 1, {{1, 1}});
  EXPECT_EQ(hp(scene.hero(0)), 7);
  EXPECT_EQ(hp(scene.hero(1)), 10);
  EXPECT_EQ(hp(scene.enemy()), 5);
}

TEST(Shield, AddsUpAndNeverTakesAway) {
  CastingScene scene{"@"};
  for (const int power : {4, 1, -3}) {
    scene.dice({2, 2});
    scene.cast("shield", power, {{1, 1}});
  }
  // Power 4 rolls two dice and power 1 a single one. At power -3 the sum would be negative, and it
  // counts as 0 instead of eating into the 11 already there.
  EXPECT_EQ(temp_hp(scene.hero()), (2 + 2 + 4) + (2 + 1) + 0);
}

TEST(Push, SlidesItsVictimAndSpendsTheRestOnAWall) {
  CastingScene scene{"@e.#"};
  scene.dice({1, 2, 3, 3, 3});
  // The wall stands at {4, 1}, so the victim can slide one cell only. The die of 2 is one part of
  // its loss, and the three dice of 3 that follow make the 9.
  scene.cast("push", 5, {{2, 1}, {4, 1}});
  EXPECT_EQ(scene.enemy().cell(), (Point{3, 1}));
  EXPECT_TRUE(scene.enemy().character->prone);
  EXPECT_EQ(hp(scene.enemy()), 20 - 2 - 9);
}

TEST(Push, BowlsOverWhoeverStandsBehind) {
  CastingScene scene{"@ee"};
  scene.dice({1, 20, 1, 2, 3});
  scene.cast("push", 2, {{2, 1}, {3, 1}});
  // The first victim loses 1 and 2 and the one behind it 3, so the two shares come from different
  // dice.
  EXPECT_EQ(hp(scene.enemy(0)), 20 - 1 - 2);
  EXPECT_EQ(hp(scene.enemy(1)), 20 - 3);
  EXPECT_TRUE(scene.enemy(1).character->prone);
}

TEST(Push, ThrowsItsVictimOffALedgeButNotIntoDeepWater) {
  CastingScene scene{"@e.~"};
  // Raising the caster's cell and the victim's to level 4 puts the ledge between {2, 1} and {3,
  // 1}. The water at {4, 1} lies beyond the landing, and the victim must stop short of it.
  for (const int x : {1, 2}) scene.game.map.set_level({x, 1}, 4);
  scene.dice({1, 4, 3});
  scene.cast("push", 6, {{2, 1}, {3, 1}});
  EXPECT_EQ(scene.enemy().cell(), (Point{3, 1}));
  EXPECT_EQ(hp(scene.enemy()), 20 - 7);
}

TEST(Portal, SwapsAStrangerOutOfTheFight) {
  CastingScene scene{"@1.ee"};
  scene.stage_fight({scene.hero().ref(), scene.enemy(0).ref(), scene.enemy(1).ref()});
  // The second tap is the follower's own cell, so the two trade places. The moved enemy also
  // leaves the order, which shrinks from three to two, and gets a party of its own that its old
  // party does not count as hostile.
  scene.cast("teleport", 1, {{4, 1}, {2, 1}});
  EXPECT_EQ(scene.enemy().cell(), (Point{2, 1}));
  EXPECT_EQ(scene.hero(1).cell(), (Point{4, 1}));
  EXPECT_EQ(scene.game.env.order.size(), 2u);
  EXPECT_EQ(scene.enemy().party()->ident, "summoned_party_1");
  EXPECT_EQ(scene.game.npc.get("summoned_party_1").get(), scene.enemy().party());
  EXPECT_FALSE(scene.enemy_party().is_hostile(*scene.enemy().party()));
}

TEST(Portal, LeavesTheTravellerWhereItIsWhenThereIsNowhereToGo) {
  // A wall, deep water and a cell with no ground.
  for (const int x : {2, 3, 4}) {
    CastingScene scene{"@#~ ."};
    scene.cast("teleport", 1, {{1, 1}, {x, 1}});
    EXPECT_TRUE(scene.said("can't portal there")) << x;
    EXPECT_EQ(scene.hero().cell(), (Point{1, 1})) << x;
  }
  CastingScene scene{"@#"};
  // Here the destination is the traveller's own cell, which must leave it there without a fault.
  scene.cast("teleport", 1, {{1, 1}, {1, 1}});
  EXPECT_EQ(scene.hero().cell(), (Point{1, 1}));
}

TEST(Escape, NeedsAFightAndAnActivatedOrb) {
  CastingScene scene{"@e        ..."};
  // A refusal has to do both: cancel the cast and tell the player why. Each of the three calls
  // below supplies what the one before lacked, so the reasons come up one at a time.
  const auto refused_with = [&](std::string_view reason) {
    return scene.cast("escape", 1, {}) == cancel && scene.said(reason);
  };
  EXPECT_TRUE(refused_with("can only escape from combat"));
  scene.stage_fight({scene.hero().ref(), scene.enemy().ref()});
  EXPECT_TRUE(refused_with("no warp orb in party"));
  const EntityRef orb = LoadItem(scene.game, "warp orb", {}, "warporb");
  ContainerStow(scene.hero(), orb);
  EXPECT_TRUE(refused_with("warp orb not activated"));

  orb->route = {.minimap_zone = Rect{0, 0, 20, 20}, .warp_location = Point{11, 1}};
  scene.cast("escape", 1, {});
  EXPECT_FALSE(scene.game.env.combat);
  EXPECT_EQ(scene.hero().cell(), (Point{12, 1}));
}

TEST(Charm, TurnsOrConfusesOrFailsByTheSave) {
  for (const auto& [roll, result] : {std::pair{10, "charmed"}, {11, "confused"}, {17, "save"}}) {
    CastingScene scene{"@..e"};
    scene.enemy().ai.ensure().awareness = {{scene.hero().ref(), -80}};
    scene.dice({roll, 5});
    scene.cast("charm", 1, {{4, 1}});
    EXPECT_TRUE(scene.said(result));
    // A charm turns the affinity of -80 into 80, confusion puts the second die, 5, in its place,
    // and a save leaves it. Only the save keeps the enemy in its party, and only the charmed one
    // stops being hostile.
    EXPECT_EQ(scene.enemy().ai->awareness.front().affinity, roll == 10 ? 80 : roll == 11 ? 5 : -80);
    EXPECT_EQ(scene.enemy_party().is_member(scene.enemy()), roll == 17);
    EXPECT_EQ(scene.game.main_party.is_hostile(*scene.enemy().party()), roll != 10);
  }
}

TEST(Curse, LaysEachPenaltyOnce) {
  CastingScene scene{"@..e"};
  Character& victim = *scene.enemy().character;
  victim.base_attack = 2;
  scene.dice({1, 3, 7, 11, 4});
  scene.cast("curse", 1, {{4, 1}});
  EXPECT_EQ(scene.floated(), (std::vector<std::string>{"-3 armor", "-4 attack"}));
  scene.dice({6});
  // The second curse must not add to the armor and attack penalties that the first one laid. Base
  // attack was 2, and a penalty of 4 leaves it at 0, not below.
  scene.cast("curse", 1, {{4, 1}});
  EXPECT_EQ(victim.ac_base, 5);
  EXPECT_EQ(victim.speed_penalty, 2);
  EXPECT_EQ(victim.base_attack, 0);
}

TEST(Banish, RemovesTheUnearthlyWithTheirLightAndNoCorpse) {
  CastingScene scene{"@..ee"};
  Entity& demon = scene.enemy(0);
  demon.race = "demon";
  demon.ai.ensure();
  scene.enemy(1).ai.ensure();
  // The demon is given a light first, so that the check for its removal has something to find.
  update_light(scene.game, demon, true);
  scene.dice({8});
  scene.cast("banish", 3, {{4, 1}});
  EXPECT_EQ(scene.floated(), (std::vector<std::string>{"banished!", "immune"}));
  EXPECT_TRUE(entities_at(scene.game, {4, 1}).empty());
  EXPECT_FALSE(demon.light_source);
  EXPECT_FALSE(demon.party());
}

TEST(Banish, SpeaksTheClosingWordsOfACreatureThatHasThem) {
  CastingScene scene{"@.ee"};
  for (Entity* boss : {&scene.enemy(0), &scene.enemy(1)}) {
    boss->race = "demon";
    boss->ai.ensure();
  }
  scene.enemy(1).character->death_text = "The end.";
  // The first demon has no closing words, so its end must leave the pane empty. That makes the
  // text found after the second one the second one's own.
  scene.dice({1});
  scene.cast("banish", 1, {{3, 1}});
  EXPECT_TRUE(scene.host.text_panes.text().empty());
  scene.dice({1});
  scene.cast("banish", 1, {{4, 1}});
  EXPECT_EQ(scene.host.text_panes.text(), "The end.");
}

TEST(Quicken, IsUsedUpBeforeTheExtraTurnAndEndsTheCastersOwn) {
  CastingScene scene{"@1.e"};
  scene.stage_fight({scene.hero().ref(), scene.hero(1).ref(), scene.enemy().ref()});
  scene.hero().character->spellbook["quicken"] = 1;
  // The follower has nothing left to spend, so being able to act afterwards can only come from the
  // spell.
  exhaust(scene.hero(1));
  scene.run(scene.prepare_cast("quicken", 1, scene.hero(), Point{2, 1}));
  EXPECT_TRUE(scene.game.env.is_actor(scene.hero(1)));
  EXPECT_TRUE(can_act(scene.game, scene.hero(1), Duration::Full));
  EXPECT_EQ(scene.hero().character->spellbook["quicken"], 0);

  // This ends the extra turn as the end of any turn would: the flag is set, a turn is asked for
  // and the queue runs. The caster must then be unable even to move.
  scene.game.env.force_end = true;
  scene.game.queue.request_turn();
  scene.settle();
  EXPECT_TRUE(scene.said("quicken ended"));
  EXPECT_FALSE(can_act(scene.game, scene.hero(), Duration::Move));
}

TEST(Vision, OutlinesThroughWallsButShowsHitPointsOnlyInSight) {
  CastingScene scene{"e#@.e"};
  scene.cast("vision", 3, {});
  EXPECT_EQ(scene.enemy(0).outline, Outline::Neutral);
  EXPECT_FALSE(scene.enemy(0).meters_shown);
  EXPECT_TRUE(scene.enemy(1).meters_shown);
}

TEST(Summoning, PutsFriendsRightAfterTheCaster) {
  CastingScene scene{"@1.....e"};
  scene.stage_fight({scene.enemy().ref(), scene.hero().ref(), scene.hero(1).ref()});
  // The two skeletons go in at places 2 and 3, between the caster and the follower, so the order
  // grows from three to five. They join the fight at once, on the party's side.
  scene.cast("undead", 7, {{5, 1}});
  const std::vector<EntityRef>& order = scene.game.env.order;
  ASSERT_EQ(order.size(), 5u);
  EXPECT_TRUE(order[2]->ident.starts_with("skelfighter03"));
  EXPECT_EQ(order[3]->ident, order[2]->ident);
  EXPECT_FALSE(scene.game.main_party.is_hostile(*order[2]->party()));
  EXPECT_TRUE(scene.game.env.is_fighting(*order[2]->party()));
}

TEST(Summoning, FindsNoRoomInWallsOrDeepWaterOrWhereNobodyCanStand) {
  CastingScene scene{"@#~."};
  // The third cell has good ground, but the iron door on it leaves nobody room to stand.
  scene.put("doorironEW", {4, 1});
  for (const int x : {2, 3, 4}) EXPECT_EQ(scene.cast("golem", 10, {{x, 1}}), cancel) << x;
  EXPECT_TRUE(scene.said("no room to summon!"));
}

}  // namespace
}  // namespace tarnwick
