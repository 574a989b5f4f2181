/*
 * Casts attack spells in small drawn scenes and checks damage, side effects and reach. In a
 * drawing `@` is the caster, other digits are companions and each `e` is an enemy, numbered from
 * 0. `dice` fixes the numbers in the order in which they are drawn, so a spell that rolls once
 * more, or in another order, shifts every later result. Creatures start with 20 hit points unless
 * a test changes that.
 */
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/magic/casting_scene.h"
#include "game/magic/web_trigger.h"
#include "host/light/light.h"

namespace tarnwick {
namespace {

TEST(Bolt, RunsThroughTheWaterThatTheVictimStandsIn) {
  CastingScene scene{"@.eee"};
  scene.put("puddle01", {3, 1});
  scene.put("puddle01", {4, 1});
  // The first pair makes 4 for the target and the second makes 3 for its neighbour in the next
  // puddle, with a further amount added to each. The third enemy stands on dry ground and is
  // spared.
  scene.dice({1, 3, 2, 1});
  scene.cast("bolt", 3, {{3, 1}});
  EXPECT_EQ(hp(scene.enemy(0)), 20 - 4 - 5);
  EXPECT_EQ(hp(scene.enemy(1)), 20 - 3 - 1);
  EXPECT_EQ(hp(scene.enemy(2)), 20);
}

TEST(ChainBolt, JumpsOnlyAsFarAsItsPowerLessOne) {
  CastingScene scene{"@e.e..e"};
  // From the first enemy the second is 2 cells away, which is just within reach at power 3. The
  // third is 3 cells beyond that one, so the chain ends.
  scene.dice({6, 4});
  scene.cast("bolt_2", 3, {{2, 1}});
  EXPECT_EQ(hp(scene.enemy(0)), 20 - 8);
  EXPECT_EQ(hp(scene.enemy(1)), 20 - 6);
  EXPECT_EQ(hp(scene.enemy(2)), 20);
}

TEST(MissileSpells, AreCancelledAtTheCastersOwnCell) {
  CastingScene scene{"@.e"};
  for (const auto* ident : {"bolt", "bolt_2", "fireball", "iceray", "acid"}) {
    EXPECT_EQ(scene.cast(ident, 4, {{1, 1}}), cancel) << ident;
  }
  EXPECT_EQ(hp(scene.hero()), 20);
}

TEST(Fireball, HurlsMoreBoltsWithPower) {
  CastingScene scene{"@.e"};
  toughen(scene.enemy());
  // Each pair of numbers is one bolt with 6 added, so the three bolts do 8, 10 and 12. The enemy
  // is toughened to survive them all.
  scene.dice({1, 1, 2, 2, 3, 3});
  scene.cast("fireball", 6, {{3, 1}});
  EXPECT_EQ(hp(scene.enemy()), 200 - 8 - 10 - 12);
}

TEST(Blast, StopsAtWallsAndAddsTheCastersOwnMagicPower) {
  CastingScene scene{"@...e#e"};
  // The roll makes 9 and the caster's magic power adds 1. The second enemy is behind the wall and
  // loses nothing.
  scene.dice({4, 5});
  scene.cast("blast", 2, {{5, 1}});
  EXPECT_EQ(hp(scene.enemy(0)), 20 - 9 - 1);
  EXPECT_EQ(hp(scene.enemy(1)), 20);
}

TEST(Blast, OutlivesItsCasterAndTakesItsLightAway) {
  CastingScene scene{"1.........@e"};
  scene.host.light.set_ambient(0);
  // At 0 hit points the caster dies in the blast, which is aimed at the caster's own cell. The
  // spell still has to finish, hurt the enemy for 3 and put out its light, which the dark
  // surroundings would otherwise reveal.
  scene.hero().character->hp.current = 0;
  scene.dice({1, 1, 1, 1, 1, 1, 1, 1});  // A death draws numbers too.
  EXPECT_EQ(scene.cast("blast", 2, {{11, 1}}), hide);
  EXPECT_TRUE(is_dead(scene.hero()));
  EXPECT_EQ(hp(scene.enemy()), 20 - 3);
  EXPECT_EQ(scene.host.light.level({12, 1}), 0);
}

TEST(Acid, BurnsAlongTheBeamAndBlindsBelowTenPlusPower) {
  CastingScene scene{"@e1.e"};
  // Each victim uses four damage numbers and then one for blindness. At power 4 the limit is 14,
  // so 13 blinds and 14 does not. The beam ends at the target, short of the last enemy.
  scene.dice({1, 1, 1, 1, 13, 2, 2, 2, 2, 14});
  scene.cast("acid", 4, {{3, 1}});
  EXPECT_EQ(hp(scene.enemy(0)), 16);
  EXPECT_EQ(scene.enemy(0).character->temp.blind, 4);
  EXPECT_EQ(hp(scene.hero(1)), 12);
  EXPECT_FALSE(scene.hero(1).character->temp.blind);
  EXPECT_EQ(hp(scene.enemy(1)), 20);
}

TEST(Acid, RollsNoBlindnessForAVictimThatItKilled) {
  CastingScene scene{"@e"};
  scene.enemy().character->hp.current = 1;
  // Four numbers are the damage. The fifth, a 1, would blind a survivor, but this victim has one
  // hit point and is dead by then.
  scene.dice({1, 1, 1, 1, 1});
  scene.cast("acid", 4, {{2, 1}});
  EXPECT_TRUE(is_dead(scene.enemy()));
  EXPECT_FALSE(scene.enemy().character->temp.blind);
}

TEST(Iceray, IsHalvedOnlyAboveTheDifficultyAndLeavesPuddlesUpToAWall) {
  CastingScene scene{"@ee#e"};
  // A roll comes before the damage for each victim: 11 is not above the difficulty and costs the
  // full 7, while 12 is and halves 7 to 3. The enemy behind the wall is not reached.
  scene.dice({11, 7, 12, 7});
  scene.cast("iceray", 1, {{5, 1}});
  EXPECT_EQ(hp(scene.enemy(0)), 13);
  EXPECT_EQ(hp(scene.enemy(1)), 17);
  EXPECT_EQ(hp(scene.enemy(2)), 20);
  EXPECT_EQ(scene.game.env.get_step_sound({3, 1}), Footstep::Water);
  EXPECT_FALSE(entity_at(scene.game, {1, 1}, Layer::Object));
}

TEST(Iceray, BlockedAtOnceCostsTheTimeButNotTheSpell) {
  CastingScene scene{"@#e"};
  // A single charge makes it visible whether the blocked ray used one up.
  scene.hero().character->spellbook["iceray"] = 1;
  EXPECT_EQ(scene.cast("iceray", 1, {{3, 1}}), hide);
  EXPECT_TRUE(scene.said("can't target"));
  EXPECT_EQ(scene.hero().character->spellbook["iceray"], 1);
}

TEST(Flash, BlindsStrangersBurnsUndeadAndSparesTheParty) {
  CastingScene scene{"@1ee"};
  scene.enemy(1).race = "undead";
  scene.dice({8, 3, 4});
  scene.cast("flash", 4, {{3, 1}});
  EXPECT_EQ(scene.enemy(0).character->temp.blind, 4);
  EXPECT_EQ(hp(scene.enemy(1)), 13);
  EXPECT_FALSE(scene.enemy(1).character->temp.blind);
  EXPECT_FALSE(scene.hero(1).character->temp.blind);
}

TEST(Psybomb, TripsEnemiesExceptThoseWhoCannotFall) {
  CastingScene scene{"e@e", ".1."};
  scene.enemy(0).character->immune.insert(Effect::Knockdown);
  // Both enemies take 4, and only the one that falls loses a fifth point. The immune one stays up,
  // so a single text is floated.
  scene.dice({1, 1, 1, 1, 1});
  scene.cast("psybomb", 3, {{2, 1}});
  EXPECT_EQ(hp(scene.enemy(0)), 16);
  EXPECT_EQ(hp(scene.enemy(1)), 15);
  EXPECT_TRUE(scene.enemy(1).character->prone);
  EXPECT_EQ(hp(scene.hero(1)), 20);
  EXPECT_EQ(count_where(scene.floated(), [](const std::string& text) { return text == "tripped"; }), 1);
}

TEST(Drain, SharesTheRollAmongAlliesEvenWhenTheVictimIsImmune) {
  CastingScene scene{"@e1"};
  scene.enemy().character->immune.insert(Effect::Psychic);
  // The allies gain from the number rolled and not from damage done, so an immune victim still
  // yields 5 points to each.
  scene.dice({7});
  scene.cast("drain", 2, {{2, 1}, {2, 1}});
  EXPECT_EQ(hp(scene.enemy()), 20);
  EXPECT_EQ(temp_hp(scene.hero(0)), 5);
  EXPECT_EQ(temp_hp(scene.hero(1)), 5);
}

TEST(Web, SkipsCellsThatHoldOtherThings) {
  CastingScene scene{"@....."};
  scene.put("mushroomred", {3, 1});
  const EntityRef puddle = scene.put("puddle01", {5, 1});
  scene.cast("web", 3, {{4, 1}});
  // The second cast must not pile another web onto the same cell, hence the snapshot of one entity
  // at the centre.
  scene.cast("web", 3, {{4, 1}});
  EXPECT_FALSE(entity_at(scene.game, {3, 1}, Layer::Object));
  EXPECT_EQ(scene.game.map.snapshot({4, 1}).size(), 1u);
  EXPECT_EQ(entity_at(scene.game, {4, 1}, Layer::Object)->trigger->dc, 11);
  EXPECT_EQ(entity_at(scene.game, {5, 1}, Layer::Object), puddle);
}

TEST(Web, HoldsWhoeverFailsTheRollAndIsTornByIt) {
  CastingScene scene{"@..e"};
  for (const int x : {2, 3}) spin_web(scene.game, {x, 1}, 12);
  // The webs have a difficulty of 12. A roll of 12 passes, so the first web stays whole as the
  // enemy walks in. A roll of 11 fails in the second, which holds the enemy and is destroyed.
  scene.dice({12, 11});
  scene.act([&] { step_actor(scene.game, scene.enemy(), {-1, 0}); });
  EXPECT_FALSE(scene.enemy().character->partial);
  scene.act([&] { step_actor(scene.game, scene.enemy(), {-1, 0}); });
  EXPECT_TRUE(scene.enemy().character->partial);
  EXPECT_TRUE(entity_at(scene.game, {3, 1}, Layer::Object));
  EXPECT_FALSE(entity_at(scene.game, {2, 1}, Layer::Object));
}

TEST(Web, CarriesFireForFiveRings) {
  CastingScene scene{"@e......."};
  toughen(scene.enemy());
  for (int x = 2; x <= 9; ++x) spin_web(scene.game, {x, 1}, 10);
  scene.cast("fireball", 1, {{2, 1}});
  // The fire starts at x 2 and spreads five cells further, so webs burn up to x 7 and those at 8
  // and 9 remain.
  for (int x = 2; x <= 9; ++x) EXPECT_EQ(entity_at(scene.game, {x, 1}, Layer::Object) != nullptr, x > 7) << x;
}

}  // namespace
}  // namespace tarnwick
