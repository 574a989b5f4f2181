/*
 * Runs the attack action with scripted dice and checks the wounds, the floated text and the chance
 * modifier. A text map sets up the scene, with @ for the lead hero, digits for his mates and e for
 * enemies; cells count from 1. Stats and dice must be set before the action runs, because it draws
 * the dice in order.
 */
#include "game/action/combat/attack.h"

#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/base/loaders.h"
#include "game/character/health.h"
#include "game/support/scene.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Counts from full health, so it gives the damage of the test only while the character began
// unhurt.
int wounds(const Entity& character) { return max_hp(character) - character.character->hp.current; }

TEST(Attack, TheRollDecidesTheOutcome) {
  struct Case {
    const char* text;
    int roll;
    int armor;
    int damage;
    Swing swing{};
    bool at_hero = false;
    bool prone = false;
  };
  // The attacker adds 3 to its roll and to its damage, and its damage die shows 2.
  const Case cases[]{
      {"hit", 12, 15, 5},
      {"hit", 1, 4, 5},
      {"hit", 12, 15, 1, {.damage_bonus = -9}},
      {.text = "hit", .roll = 2, .armor = 30, .damage = 5, .prone = true},
      {"graze", 11, 15, 2},
      {"miss", 9, 15, 0},
      {"miss!", 1, 5, 0},
      {"critical hit!", 20, 40, 10},
      {"critical hit!", 19, 15, 11, {.damage_bonus = 1, .critical_bonus = 1}},
      {"graze", 19, 23, 2, {.critical_bonus = 1}},
      {.text = "hit", .roll = 20, .armor = 15, .damage = 5, .at_hero = true},
      {.text = "miss", .roll = 20, .armor = 40, .damage = 0, .at_hero = true},
  };
  // Reaching the armor is enough: 12 + 3 = 15 hits for 2 + 3 = 5, while 11 + 3 = 14 grazes for the
  // bare die, 2. The penalty of -9 would leave -4, yet a hit costs at least 1. A critical doubles
  // 2 + 3 and adds the bonus of 1 once, giving 11.
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} against {}", each.roll, each.armor));
    Scene scene{"@e"};
    Entity& attacker = each.at_hero ? scene.enemy() : scene.hero();
    Entity& target = each.at_hero ? scene.hero() : scene.enemy();
    attacker.character->stats[Stat::Str] = 16;
    target.character->ac_base = each.armor;
    set_prone(scene.game, target, each.prone);

    scene.dice({each.roll, 2});
    scene.run(make_action<Attack>(scene.game, attacker.ref(), target, each.swing));
    EXPECT_EQ(wounds(target), each.damage);
    EXPECT_TRUE(has_item(scene.floated(), each.text));
  }
}

TEST(Attack, TheSituationChangesTheChance) {
  Scene scene{"@e.", "12."};
  const auto chance = [&](Slot weapon = Slot::HandRight) {
    return make_action<Attack>(scene.game, scene.hero().ref(), scene.enemy(), Swing{weapon})->mod()->value;
  };
  EXPECT_EQ(chance(), 0) << "mates beside the target count only with one opposite";

  // (3, 1) lies across the enemy from the hero at (1, 1), which earns 3 in melee and nothing for a
  // ranged weapon.
  place(scene.game, scene.hero(1).ref(), {3, 1});
  EXPECT_EQ(chance(), 3);
  EXPECT_EQ(chance(Slot::Ranged), 0);

  // The changes pile up from here: 3 becomes 7 by the level, 5 behind cover, and 13 with the sneak
  // skill.
  scene.game.map.set_level(scene.hero().cell(), 5);
  EXPECT_EQ(chance(), 3);
  scene.game.map.set_level(scene.hero().cell(), 4);
  EXPECT_EQ(chance(), 7);

  place(scene.game, LoadObject(scene.game, {.cover = 30}, {}), scene.enemy().cell());
  EXPECT_EQ(chance(), 5);

  scene.hero().character->is_sneaking = true;
  scene.hero().character->skills[Skill::Sneak] = 12;
  EXPECT_EQ(chance(), 13);
}

TEST(Attack, ASneakAttackShowsTheSkillAfterAPlusWhateverItsSign) {
  for (const int stealth : {-1, 0, 12}) {
    Scene scene{"@e"};
    scene.hero().character->is_sneaking = true;
    scene.hero().character->skills[Skill::Sneak] = stealth;
    scene.dice({2, 2});
    scene.run(make_action<Attack>(scene.game, scene.hero().ref(), scene.enemy(), Swing{}));
    EXPECT_TRUE(has_item(scene.floated(), fmt::format("sneak attack +{}", stealth))) << stealth;
  }
}

TEST(Attack, ARiposteIsNotRiposted) {
  Scene scene{"@e"};
  // Both sides carry the full bonus, so one recorded attack shows that the hero did not answer the
  // enemy's counterblow.
  scene.hero().character->bonuses["riposte"] = scene.enemy().character->bonuses["riposte"] = 100;
  scene.dice({2, 50, 15, 2});
  scene.run("attack", scene.hero(), scene.enemy());
  EXPECT_EQ(wounds(scene.hero()), 2);
  EXPECT_EQ(scene.hero().character->record->attacks, 1);
}

}  // namespace
}  // namespace tarnwick
