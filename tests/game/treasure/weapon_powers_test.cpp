/*
 * Works weapon powers on an enemy and checks hit points, conditions and floating texts. arm() puts
 * a +3 longsword with the given powers on the hero, and strike() then scripts the dice and works
 * the powers inside an action, without any ordinary attack. A fresh scene gives everyone 20 hit
 * points, so losses are counted from there.
 */
#include "game/treasure/weapon_powers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/character/death.h"
#include "game/character/health.h"
#include "game/support/scene.h"

namespace tarnwick {
namespace {

// A reference, so that tests can set the hit points as well as read them.
int& hp(Entity& character) { return character.character->hp.current; }

// The sword is worn and not merely made: perform_weapon_power() is told no wielder, yet a power
// such as vampire changes the wielder's hit points.
EntityRef arm(Scene& scene, std::vector<std::string> powers) {
  EntityRef sword = scene.wear(scene.hero(), "longsword01");
  sword->item->bonus = 3;
  attach_powers(scene.game, *sword, std::move(powers));
  return sword;
}

/// Works the powers of a +3 sword on the first enemy.
void strike(Scene& scene, std::vector<std::string> powers, std::initializer_list<int> dice = {}) {
  const EntityRef sword = arm(scene, std::move(powers));
  // Scripted after the sword is in hand, so the first number is there for the powers.
  scene.dice(dice);
  scene.act([&] { perform_weapon_power(scene.game, *sword, scene.enemy()); });
}

TEST(WeaponPowers, PenetrationIsBoundedByTheBonusAndByTheDamageReduction) {
  struct Case {
    const char* power;
    int dr;
    int lost;
  };
  // At +3, pierce costs the damage reduction but at most 4: nothing against 0, 2 against 2, and 4
  // against 9. Fire costs 3 against 9.
  for (const Case& each : {Case{"pierce", 0, 0}, {"pierce", 2, 2}, {"pierce", 9, 4}, {"fire", 9, 3}, {"ice", 0, 0}}) {
    Scene scene{"@e"};
    scene.enemy().character->base_dr = each.dr;
    scene.enemy().character->base_er = 5;
    strike(scene, {each.power});
    EXPECT_EQ(20 - hp(scene.enemy()), each.lost) << each.power << " against " << each.dr;
  }
}

TEST(WeaponPowers, ASaveThatMeetsTheDifficultyHolds) {
  for (const int margin : {-1, 0}) {
    Scene scene{"@e"};
    // The difficulties are 13 for knockdown and 8 for blinding. Rolls of 12 and 7 fail, and rolls
    // of 13 and 8 just hold.
    strike(scene, {"knockdown", "blinding"}, {13 + margin, 8 + margin});
    EXPECT_EQ(scene.enemy().character->prone, margin < 0);
    EXPECT_EQ(scene.enemy().character->temp.blind.value_or(0), margin < 0 ? 8 : 0);
  }
}

TEST(WeaponPowers, BlindNobodyWhomTheBlowHasKilled) {
  Scene scene{"@e"};
  scene.act([&] { die(scene.game, scene.enemy(), &scene.hero()); });
  // Throws away the texts of the death itself, so that the check below sees those of the powers
  // alone.
  scene.floated();
  // Rolls of 1 would fail both saves if the target were still alive.
  strike(scene, {"knockdown", "blinding"}, {1, 1});
  EXPECT_FALSE(scene.enemy().character->temp.blind);
  EXPECT_FALSE(scene.enemy().character->prone);
  EXPECT_THAT(scene.floated(), testing::IsEmpty());
}

TEST(WeaponPowers, AChainBoltSparesItsTargetThePartyAndTheDistant) {
  // The target stands at (2, 1). The second enemy is two cells from it and is hit; the third is
  // five cells away and is spared.
  Scene scene{"@e.e..e", ".1....."};
  strike(scene, {"chain_bolt"}, {4});
  // A roll of 4 costs 5 hit points, one more than the die, just as a roll of 1 costs 2 in the last
  // test.
  EXPECT_EQ(hp(scene.enemy(1)), 15);
  for (Entity* spared : {&scene.hero(), &scene.hero(1), &scene.enemy(), &scene.enemy(2)}) EXPECT_EQ(hp(*spared), 20);
}

TEST(WeaponPowers, AVampiricBladeFeedsOnTheLiving) {
  Scene scene{"@e"};
  // Lowered first, so that the 3 points gained have room to show.
  hp(scene.hero()) = 10;
  strike(scene, {"vampire"});
  EXPECT_EQ(hp(scene.hero()), 13);
}

TEST(WeaponPowers, StopWhenTheBladeHasKilledItsWielder) {
  Scene scene{"1@e"};
  // Against the undead the vampire power turns on its wielder, who has no hit points left to lose.
  // The bolt must then not go off, so the enemy keeps all 20.
  scene.enemy().race = "undead";
  hp(scene.hero()) = 0;
  strike(scene, {"vampire", "bolt"});
  EXPECT_TRUE(is_dead(scene.hero()));
  EXPECT_EQ(hp(scene.enemy()), 20);
}

TEST(WeaponPowers, ADoubleStrikeNeverChains) {
  Scene scene{"@e"};
  // Enough to live through both blows, so that the target's death cannot be what stops a chain.
  hp(scene.enemy()) = 500;
  const EntityRef sword = arm(scene, {"doublestrike"});
  // Raised after arming, in place of the usual 3.
  sword->item->bonus = 19;
  scene.dice({10, 10});
  scene.act([&] { perform_weapon_power(scene.game, *sword, scene.enemy()); });
  EXPECT_LT(hp(scene.enemy()), 500);
  EXPECT_THAT(scene.floated(), testing::Contains("double strike").Times(1));
  EXPECT_FALSE(sword->item->disabled);
}

TEST(WeaponPowers, AWarpThrowsTheTargetElsewhere) {
  Scene scene{"@e......", "........", "........"};
  strike(scene, {"warp"}, {3, 20});  // A target that resists is thrown no further than this small map reaches.
  EXPECT_NE(scene.enemy().cell(), (Point{2, 1}));
  EXPECT_EQ(scene.frontend.questions, 0);
}

TEST(WeaponPowers, OnlyTheChainBoltWorksFromATargetThatTheBlowKilled) {
  Scene scene{"@ee"};
  hp(scene.hero()) = 10;
  receive_damage(scene.game, scene.enemy(), nullptr, Damage(99));
  // One die is enough for ten powers, because the chain bolt alone gets to roll. The vampire power
  // must not feed on the corpse either, so the hero stays at 10.
  strike(scene,
         {"chain_bolt", "bolt", "knockdown", "vampire", "blinding", "doublestrike", "bane", "pierce", "warp", "fire"},
         {1});
  EXPECT_EQ(hp(scene.enemy(1)), 18);
  EXPECT_EQ(hp(scene.hero()), 10);
  EXPECT_FALSE(scene.enemy().on_map());
}

}  // namespace
}  // namespace tarnwick
