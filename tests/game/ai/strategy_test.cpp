/*
 * Checks what creatures of each build decide to do, mostly without letting them do it. A Standoff
 * draws the map, hands out builds and makes the sides acquainted; a test then asks for the next
 * deed and looks at its name, its aim or the walk it planned. Since choosing leaves the creature
 * where it stands, tests move creatures by hand to reach the next situation. Later tests also call
 * the spell, movement and bodyguard code directly, and the last one follows the morale of a whole
 * party.
 */
#include <gtest/gtest.h>

#include "game/ai/ai.h"
#include "game/ai/awareness.h"
#include "game/ai/next_action.h"
#include "game/ai/queries.h"
#include "game/ai/spell_aim.h"
#include "game/ai/spell_choice.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/base/cells.h"
#include "game/base/game_time.h"
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "game/support/scene.h"

namespace tarnwick {
namespace {

/// A fight that has just begun, in which every enemy knows everybody.
class Standoff : public Scene {
 public:
  // Builds go to the enemies in the order they are numbered, which follows the map row by row from
  // the left.
  Standoff(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> builds) : Scene{rows} {
    int number = 0;
    for (const std::string_view build : builds) apply_build(game, enemy(number++), build);
    for (const EntityRef& creature : enemy_party().members) {
      for (const EntityRef& other : combined_arrays(game.main_party.members, enemy_party().members)) {
        did_notice(game, *creature, *other);
      }
    }
  }

  // Chooses without performing. A walk shows up as the creature's destination, which is why some
  // tests drop the result and read get_destination() instead. A creature with nothing to do fails
  // here, so a test that expects no deed must call next_action() itself.
  ActionRef choose(int number = 0) {
    ActionRef deed = next_action(game, enemy(number));
    require(deed, "the creature chose no deed");
    return deed;
  }
  void teach(const std::string& spell) { enemy().character->spellbook[spell] = 3; }
  void arm_with_bow() { wear(enemy(), "lightcrossbow01")->item->range = 8; }
};

TEST(Fighter, ClosesInAndAttacks) {
  Standoff scene{{"@.....e"}, {"brawler"}};
  scene.choose();
  // The goal is the free cell beside the hero in column 1, not the hero's own cell.
  EXPECT_EQ(get_destination(scene.enemy()), (Point{2, 1}));

  place(scene.game, scene.enemy().ref(), {2, 1});
  EXPECT_EQ(scene.choose()->aim().entity, scene.hero().ref());
}

TEST(Fighter, TripsInADoorwayAndSpinsWhenSurrounded) {
  Standoff doorway{{"...", "#@#", ".e."}, {"brawler"}};
  doorway.enemy().character->movement = 3;
  EXPECT_EQ(doorway.choose()->ident, "trip_attack");

  // The four foes stand at the corners, so diagonal neighbours count towards being surrounded.
  Standoff surrounded{{"@.1", ".e.", "2.3"}, {"brawler"}};
  EXPECT_EQ(surrounded.choose()->ident, "spin");
}

TEST(Fighter, ShiftsToFlankWithAMate) {
  Standoff scene{{"..e", "e@.", "..."}, {"brawler", "brawler"}};
  // The mate is at (1,2) and the hero at (2,2), so stepping from (3,1) to (3,2) puts the two
  // attackers on opposite sides.
  EXPECT_EQ(scene.choose()->target_cell(), (Point{3, 2}));
}

TEST(Fighter, ASoldierThatCannotGetAtItsEnemyShoots) {
  // The water bars the only row, and the hero, 4 cells off, is within the bow's range of 8. The
  // soldier changes to the ranged strategy rather than standing idle.
  Standoff scene{{"@.~.e"}, {"soldier"}};
  scene.arm_with_bow();
  EXPECT_EQ(scene.choose()->aim().entity, scene.hero().ref());
  EXPECT_EQ(scene.enemy().ai->current_strategy, "ranged01");
}

TEST(Archer, ShootsTheWoundedFirstAndKeepsItsDistance) {
  Standoff scene{{"@...e..", "1......"}, {"sniper"}};
  scene.arm_with_bow();
  scene.hero(1).character->hp.current = 7;
  // Both heroes are four columns away, so it is the wound that draws the shot.
  EXPECT_EQ(scene.choose()->aim().entity, scene.hero(1).ref());

  place(scene.game, scene.hero().ref(), {4, 1});
  const ActionRef step = scene.choose();
  EXPECT_EQ(step->ident, "five_foot_step");
  // The hero now stands in column 4, next to the archer in column 5. Only the column is checked,
  // as column 6 gains distance in either row.
  EXPECT_EQ(step->target_cell().x, 6);
}

TEST(Archer, FightsHandToHandWhenCornered) {
  // A map of two cells leaves nowhere to step back to, so the archer must fall back on the
  // fighter's strategy.
  Standoff scene{{"@e"}, {"sniper"}};
  scene.arm_with_bow();
  scene.dice({3, 6});
  EXPECT_EQ(scene.choose()->aim().entity, scene.hero().ref());
  EXPECT_EQ(scene.enemy().ai->current_strategy, "fighter01");
}

TEST(Mage, CastsFromAfarStepsAwayUpCloseAndPrefersAPsybomb) {
  Standoff scene{{"@...e."}, {"wizard"}};
  scene.teach("bolt");
  const ActionRef bolt = scene.choose();
  EXPECT_TRUE(bolt->is_spell());
  EXPECT_EQ(bolt->target_cell(), scene.hero().cell());

  place(scene.game, scene.hero().ref(), {4, 1});
  // The wizard is still at (5,1), since the bolt was chosen but not cast. From there (6,1) is the
  // one cell that leads away.
  EXPECT_EQ(scene.choose()->target_cell(), (Point{6, 1}));

  scene.teach("psybomb");
  // Nothing has moved since the step away was chosen, so learning the psybomb alone changes the
  // decision.
  EXPECT_EQ(scene.choose()->ident, "psybomb");
}

TEST(Mage, AnAreaSpellMustSpareItsCasterAndHitMoreFoesThanFriends) {
  const auto casts_blast = [](Standoff&& scene) {
    scene.teach("blast");
    const ActionRef blast = try_attack_spell(scene.game, scene.enemy());
    // target_spell() hands the same spell back when it may be cast; any other answer counts as a
    // refusal.
    return target_spell(scene.game, scene.enemy(), scene.hero(), blast) == blast;
  };
  // Two heroes against one brawler in the blast is allowed. A second brawler makes it two against
  // two, and a tie is refused. In the last case three foes are in reach, but so is the caster.
  EXPECT_TRUE(casts_blast({{"@1......e", "e........"}, {"wizard", "brawler"}}));
  EXPECT_FALSE(casts_blast({{"@1......e", "ee......."}, {"wizard", "brawler", "brawler"}}));
  EXPECT_FALSE(casts_blast({{"@e", "12"}, {"wizard"}}));
}

TEST(Mage, PortalsNeedTwoFighters) {
  Standoff scene{{"@.........e", ".........e.", "..........e"}, {"wizard", "brawler", "brawler"}};
  scene.teach("teleport");
  EXPECT_EQ(try_teleport_ambush(scene.game, scene.enemy())->aim().entity, scene.hero().ref());
  const auto sent = std::dynamic_pointer_cast<Cast>(try_teleport_into(scene.game, scene.enemy()));
  // The deed is aimed at the one who travels, and target_spot holds the landing place. The brawler
  // sent is the one 10 columns from the hero, not the one 9 columns away.
  EXPECT_EQ(sent->aim().entity, scene.enemy(2).ref());
  EXPECT_TRUE(is_next_to(*sent->target_spot, scene.hero().cell()));

  // With one of the two brawlers turned into a sniper a single fighter is left, and both kinds of
  // portal are ruled out.
  apply_build(scene.game, scene.enemy(2), "sniper");
  EXPECT_FALSE(try_teleport_ambush(scene.game, scene.enemy()));
  EXPECT_FALSE(try_teleport_into(scene.game, scene.enemy()));
}

TEST(Mage, AHealingPowerIsNeverAimedAtTheDead) {
  Standoff scene{{"@...ee"}, {"wizard", "brawler"}};
  scene.give(scene.enemy(), "lightcrossbow01")->item->granted_powers = {"minorheal"};
  scene.enemy(1).character->hp.current = 5;
  EXPECT_EQ(try_powers(scene.game, scene.enemy())->target_cell(), scene.enemy(1).cell());
  // The hit points stay at 5, so the dead flag alone must rule the target out.
  scene.enemy(1).character->dead = true;
  EXPECT_FALSE(try_powers(scene.game, scene.enemy()));
}

TEST(Bomber, GoesAmongItsEnemiesAndGoesOff) {
  Standoff scene{{"@....e"}, {"bomber"}};
  scene.teach("blast");
  scene.choose();
  EXPECT_EQ(get_destination(scene.enemy()), (Point{2, 1}));

  place(scene.game, scene.enemy().ref(), {2, 1});
  const ActionRef blast = scene.choose();
  // Unlike the mage, the bomber aims at its own cell and accepts being caught in the blast.
  EXPECT_EQ(blast->target_cell(), scene.enemy().cell());
  EXPECT_TRUE(has_item(*blast->aim().points, scene.hero().cell()));

  scene.enemy().character->spellbook.clear();
  // Without its spell the bomber has no deed at all, not even a plain attack.
  EXPECT_FALSE(next_action(scene.game, scene.enemy()));
}

TEST(Bodyguard, CoversItsHurtCasterAndThenFights) {
  Standoff scene{{"@.e...e"}, {"wizard", "bodyguard"}};
  scene.game.time.rounds = 10;
  scene.enemy().character->hp.current = 5;
  scene.choose(1);
  // The cell between the hero in column 1 and the hurt wizard in column 3.
  EXPECT_EQ(get_destination(scene.enemy(1)), (Point{2, 1}));

  place(scene.game, scene.enemy(1).ref(), {2, 1});
  const ActionRef guard = scene.choose(1);
  ASSERT_EQ(guard->ident, "guard");
  // The guard has to be performed, not merely chosen, before the bodyguard turns to attacking. It
  // lapses with time: two rounds later guarding is chosen again.
  guard->perform();
  EXPECT_EQ(scene.choose(1)->aim().entity, scene.hero().ref());
  scene.game.time.rounds += 2;
  EXPECT_EQ(scene.choose(1)->ident, "guard");
}

TEST(Bodyguard, TakesAnotherChargeOnceItsOwnHasDied) {
  Standoff scene{{"@.e...e...e"}, {"wizard", "wizard", "bodyguard"}};
  scene.enemy(0).character->hp.current = 4;
  scene.enemy(1).character->hp.current = 5;
  // One strategy throughout, so that it remembers its charge.
  const std::shared_ptr<Strategy> guard = make_bodyguard(scene.game, scene.enemy(2));
  // Asking for the deed plans the walk; the deed itself is dropped and the destination is compared
  // with the charge's cell.
  const auto walks_beside = [&](const Entity& charge) {
    guard->next_action();
    return Distance(get_destination(scene.enemy(2)).value_or(Point{}), charge.cell()) == 1;
  };
  // Both wizards are hurt, and the one with 4 hit points is covered before the one with 5.
  EXPECT_TRUE(walks_beside(scene.enemy(0)));
  scene.enemy(0).character->hp.current = -10;
  scene.enemy(0).character->dead = true;
  EXPECT_TRUE(walks_beside(scene.enemy(1)));
}

TEST(Mindless, HitsTheNearestEnemy) {
  Standoff scene{{"@.", "1e"}, {"mindless"}};
  const ActionRef blow = scene.choose();
  EXPECT_EQ(blow->ident, "single_attack");
  // Both heroes touch the creature, but hero 1 is straight beside it and hero 0 diagonal, so a
  // diagonal counts as farther.
  EXPECT_EQ(blow->aim().entity, scene.hero(1).ref());
}

TEST(TacticalMovement, AWalkIsCutShortAndASingleStepIsAFiveFootStep) {
  Standoff scene{{"@.........e"}, {"brawler"}};
  movement_towards(scene.game, scene.enemy(), {2, 1}, 4);
  // Four steps from column 11 end in column 7, although the goal is column 2.
  EXPECT_EQ(get_destination(scene.enemy()), (Point{7, 1}));
  EXPECT_EQ(movement_towards(scene.game, scene.enemy(), {2, 1}, 1)->ident, "five_foot_step");
}

TEST(Morale, FallsWithWoundsAndLosses) {
  Standoff scene{{"@..eeee"}, {"brawler", "brawler", "brawler", "brawler"}};
  Party& party = scene.enemy_party();
  // This first decision is taken while the party is whole and unhurt, before the losses that the
  // second one has to weigh.
  next_action(scene.game, scene.enemy());
  for (const int lost : {2, 3}) party.remove_member(scene.enemy(lost));
  for (const EntityRef& member : party.members) member->character->hp.current = 10;

  next_action(scene.game, scene.enemy());
  EXPECT_DOUBLE_EQ(party.morale, 0.375);
  EXPECT_EQ(party.mode, Mode::Heal);
}

}  // namespace
}  // namespace tarnwick
