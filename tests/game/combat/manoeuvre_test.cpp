/*
 * Runs the special attacks by their registry key and checks how often they strike, whom they hit
 * and when they are refused. Scripted dice or a base attack of 30 make the blow land where a test
 * depends on it; wounds and the attack counter then tell the result. A new scene for each case
 * starts those counters at zero.
 */
#include <gtest/gtest.h>

#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/base/game_time.h"
#include "game/base/loaders.h"
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/support/scene.h"

namespace tarnwick {
namespace {

int wounds(const Entity& character) { return max_hp(character) - character.character->hp.current; }
int swings(const Entity& hero) { return hero.character->record->attacks; }

// Fills the slot directly, past the equip commands and their checks, so tests can pair weapons as
// they need.
void arm(Scene& scene, Slot slot) {
  scene.hero().character->equip[slot] =
      LoadItem(scene.game, "weapon", {.slot = slot, .offhand = slot == Slot::HandLeft, .damage = "1d2"}, "");
}

TEST(Manoeuvres, EachMakesItsNumberOfSwings) {
  struct Case {
    const char* key;
    int base_attack;
    std::optional<Slot> weapon;
    int swings;
  };
  const Case cases[]{
      {"single_attack", 0, {}, 1},
      {"single_attack", 0, Slot::HandLeft, 2},
      {"power_strike", 0, Slot::HandLeft, 2},
      {"flurry", 1, {}, 0},
      {"flurry", 5, {}, 3},
      {"flurry", 30, {}, 5},
      {"flurry", 30, Slot::HandLeft, 8},
      {"shoot", 5, Slot::Ranged, 1},
      {"snipe", 5, Slot::Ranged, 1},
      {"rapid_shots", 5, Slot::Ranged, 3},
      {"rapid_shots", -3, Slot::Ranged, 1},
      {"rapid_shots", -4, Slot::Ranged, 0},
  };
  for (const Case& each : cases) {
    // A bow is refused at arm's length, so its target stands three cells away.
    Scene scene{each.weapon == Slot::Ranged ? "@..e" : "@e"};
    // Enough to outlive eight swings of a 1d2 weapon, as a death would cut the count short.
    scene.enemy().character->hp = {500, 500};
    scene.hero().character->base_attack = each.base_attack;
    if (each.weapon) arm(scene, *each.weapon);
    scene.run(each.key, scene.hero(), scene.enemy());
    EXPECT_EQ(swings(scene.hero()), each.swings) << each.key << " at " << each.base_attack;
  }
}

TEST(Manoeuvres, APowerStrikeCountsStrengthTwice) {
  Scene scene{"@e"};
  scene.hero().character->stats[Stat::Str] = 16;
  scene.dice({3, 2});
  scene.run("power_strike", scene.hero(), scene.enemy());
  // The die shows 2 and Strength 16 gives 3, so 2 + 3 + 3 = 8.
  EXPECT_EQ(wounds(scene.enemy()), 8);
}

TEST(Manoeuvres, ATripNeedsTheHigherRollAndAHit) {
  struct Case {
    int pull;
    int swing;
    bool falls;
  };
  for (const Case& each : {Case{11, 15, true}, {10, 15, false}, {11, 2, false}}) {
    Scene scene{"@e"};
    // Order of the dice: the hero's pull, the enemy's 10, the swing. A tie at 10 leaves the enemy
    // standing, and so does a won pull followed by a swing of 2.
    scene.dice({each.pull, 10, each.swing});
    scene.run("trip_attack", scene.hero(), scene.enemy());
    EXPECT_EQ(scene.enemy().character->prone, each.falls) << each.pull << ", " << each.swing;
  }
}

TEST(Manoeuvres, ASpinStrikesEveryEnemyAroundAndNoMate) {
  Scene scene{"e@e", "1e."};
  scene.run("spin", scene.hero(), scene.enemy());
  EXPECT_EQ(swings(scene.hero()), 3);
  EXPECT_EQ(wounds(scene.hero(1)), 0);
}

TEST(Manoeuvres, AnAttackerKilledByARiposteStopsSwinging) {
  Scene scene{"@e1"};
  // One hit point makes the first riposte deadly; the hero's single wound then shows that the
  // flurry broke off with swings left.
  scene.enemy().character->hp.current = 1;
  scene.enemy().character->base_attack = 30;
  scene.hero().character->bonuses["riposte"] = 100;
  scene.dice({10, 1, 50, 10, 15, 2});
  scene.run("flurry", scene.enemy(), scene.hero());
  EXPECT_TRUE(is_dead(scene.enemy()));
  EXPECT_EQ(wounds(scene.hero()), 1);
}

TEST(Manoeuvres, AGuardianTakesTheBlowInTheNextRoundButNoLater) {
  for (const int rounds_later : {1, 2}) {
    Scene scene{"1@e"};
    scene.run("guard", scene.hero(1), scene.hero());
    // Moves the clock instead of playing rounds: one round on, the guardian is wounded in the
    // hero's place; two rounds on, the hero takes the blow himself.
    scene.game.time.rounds += rounds_later;
    scene.enemy().character->base_attack = 30;
    scene.run("single_attack", scene.enemy(), scene.hero());
    EXPECT_EQ(wounds(scene.hero(1)) > 0, rounds_later == 1);
    EXPECT_EQ(wounds(scene.hero()) > 0, rounds_later == 2);
  }
}

TEST(Manoeuvres, ABlockFellsWhoeverWalksPast) {
  Scene scene{"@....", "#e###"};
  scene.enemy().character->base_attack = 30;
  scene.run("block", scene.enemy(), scene.enemy());
  scene.plan_walk({5, 1});
  scene.settle();
  EXPECT_EQ(scene.hero().cell(), (Point{2, 1}));
  EXPECT_GT(wounds(scene.hero()), 0);
}

TEST(Manoeuvres, AChargeNeedsARunUpAndEndsAtTheFirstEnemy) {
  Scene scene{"@...ee"};
  // The first run takes the tap one cell away and refuses it as too short. The second tap is left
  // for the next run, which stops at (4, 1) before the enemy at (5, 1).
  scene.frontend.taps = {{2, 1}, {6, 1}};
  scene.run("charge", scene.hero(), scene.hero());
  EXPECT_EQ(scene.hero().cell(), (Point{1, 1}));

  scene.dice({6, 2});
  scene.run("charge", scene.hero(), scene.hero());
  EXPECT_EQ(scene.hero().cell(), (Point{4, 1}));
  EXPECT_EQ(wounds(scene.enemy(0)), 4);
  EXPECT_EQ(wounds(scene.enemy(1)), 0);
}

TEST(Manoeuvres, ABowNeedsDistanceAndAFreeHand) {
  Scene scene{"e@.e"};
  arm(scene, Slot::Ranged);
  const auto can_shoot = [&](int enemy) {
    return scene.game.actions.make("shoot", scene.hero().ref(), scene.enemy(enemy))->validate().offered();
  };
  EXPECT_FALSE(can_shoot(0));
  EXPECT_TRUE(can_shoot(1));
  arm(scene, Slot::HandLeft);
  EXPECT_FALSE(can_shoot(1));
  scene.hero().character->bonuses["archer"] = 1;
  EXPECT_TRUE(can_shoot(1));
}

}  // namespace
}  // namespace tarnwick
