/*
 * Checks how creatures come to know, hate and forget others, and when the AI gives them turns.
 * Most tests draw a small map, give the enemies a build, feed in a sighting, a wound or a
 * look-around, and then read the stored affinity back. Dice are loaded beforehand wherever a roll
 * decides the outcome. The last two tests turn to the update of active creatures and the prompt
 * shown while it works.
 */
#include "game/ai/awareness.h"

#include <gtest/gtest.h>

#include "game/ai/ai.h"
#include "game/ai/queries.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/support/scene.h"
#include "host/map/minimap.h"
#include "host/panels/text_panes.h"

namespace tarnwick {
namespace {

void give_minds(Scene& scene, std::string_view build = "brawler") {
  for (const EntityRef& member : scene.enemy_party().members) apply_build(scene.game, *member, build);
}

// The stored entry alone, without what affinity() adds to it. An empty result means the creature
// has no entry for the other, which is not the same as an affinity of 0.
std::optional<double> attitude(const Entity& creature, const Entity& other) {
  const Acquaintance* entry = creature.ai->entry_for(other);
  return entry ? std::optional{entry->affinity} : std::nullopt;
}

TEST(Awareness, FirstSightGoesByRaceAndCountsThePartysAttitudeTwice) {
  struct Case {
    const char* race;
    const char* hero;
    double stored;
  };
  for (const Case& each :
       {Case{"orc", "elf", -150}, {"orc", "human", -100}, {"ogre", "elf", -100}, {"human", "human", -15}}) {
    Scene scene{"@.e"};
    give_minds(scene);
    scene.enemy().race = each.race;
    scene.hero().race = each.hero;
    did_notice(scene.game, scene.enemy(), scene.hero());

    EXPECT_EQ(attitude(scene.enemy(), scene.hero()), each.stored) << each.race << " on " << each.hero;
    // affinity() comes out 50 below the stored entry in every case: an orc that stores -150 for an
    // elf answers -200, and a human that stores -15 for a human answers -65, which still starts a
    // fight.
    EXPECT_EQ(affinity(scene.enemy(), scene.hero()), each.stored - 50);
    EXPECT_TRUE(scene.game.env.combat);
    EXPECT_EQ(scene.game.ai.active().size(), 1u);
  }
}

TEST(Awareness, NewsTravelsOneStepAndLessThanEightCells) {
  // The enemies stand in columns 2, 9 and 10. The second is 7 cells from the witness and is told;
  // the third is 8 away and is not, although it stands right beside the second, so hearsay is not
  // passed on.
  Scene scene{"@e......ee"};
  give_minds(scene);
  did_notice(scene.game, scene.enemy(0), scene.hero());
  EXPECT_TRUE(attitude(scene.enemy(1), scene.hero()));
  EXPECT_FALSE(attitude(scene.enemy(2), scene.hero()));
}

TEST(Awareness, TheMindlessTellNobody) {
  // The second enemy is one cell from the witness, so distance cannot be what keeps it ignorant.
  Scene scene{"@ee"};
  give_minds(scene, "mindless");
  did_notice(scene.game, scene.enemy(0), scene.hero());
  EXPECT_FALSE(attitude(scene.enemy(1), scene.hero()));
}

TEST(Awareness, NoticesAndWoundsOnlyEverLowerAnAttitude) {
  Scene scene{"@ee"};
  give_minds(scene);
  Entity& orc = scene.enemy();
  did_notice(scene.game, orc, scene.hero(), -40);
  // A kinder notice must not soften an older grudge: 25 after -40 leaves -40.
  did_notice(scene.game, orc, scene.hero(), 25);
  EXPECT_EQ(attitude(orc, scene.hero()), -40);

  react_to_damage(scene.game, orc, &scene.hero(), Damage(10));
  react_to_damage(scene.game, orc, &scene.hero(), Damage(1));
  // The two wounds together take off 8, from -40 to -48.
  EXPECT_EQ(attitude(orc, scene.hero()), -48);

  // A blow from a fellow enemy leaves no entry at all, so a stray hit does not start a feud.
  react_to_damage(scene.game, orc, &scene.enemy(1), Damage(10));
  EXPECT_FALSE(attitude(orc, scene.enemy(1)));
}

TEST(Awareness, WhoIsOutOfSightMayBeForgottenAfterTwoRounds) {
  struct Case {
    int age;
    int roll;
    bool remembered;
  };
  // At an age of 2 rounds even a roll of 1 keeps the memory. At 5 rounds the roll decides, and
  // with these skills the line runs between 5, which forgets, and 6, which remembers.
  for (const Case& each : {Case{2, 1, true}, {5, 5, false}, {5, 6, true}}) {
    Scene scene{"@#e"};
    give_minds(scene);
    scene.hero().character->skills[Skill::Sneak] = 2;
    scene.enemy().character->skills[Skill::Spot] = 1;
    did_notice(scene.game, scene.enemy(), scene.hero(), 25);

    // Moving the clock on ages the entry without running the rounds between, in which other
    // updates could touch it.
    scene.game.time.rounds += each.age;
    scene.dice({each.roll});
    update_awareness(scene.game, scene.enemy());
    EXPECT_EQ(attitude(scene.enemy(), scene.hero()).has_value(), each.remembered) << each.age << ", " << each.roll;
  }
}

TEST(Awareness, ASneakIsSeenOnlyOnAWonRoll) {
  Scene scene{"@...e"};
  give_minds(scene);
  scene.hero().character->is_sneaking = true;
  // The dice are used in the order given. A 1 followed by a 10 leaves the sneak unseen, while the
  // same pair reversed starts the fight.
  scene.dice({1, 10});
  update_awareness(scene.game, scene.enemy());
  EXPECT_FALSE(scene.game.env.combat);

  scene.dice({10, 1});
  update_awareness(scene.game, scene.enemy());
  EXPECT_TRUE(scene.game.env.combat);
}

TEST(Awareness, KeepsItsViewWhileItStandsButLooksAroundAfresh) {
  Scene scene{"@...e.."};
  give_minds(scene);
  Entity& orc = scene.enemy();
  // No view is held until one is asked for; get_valid_fov() fills it in as a side effect.
  EXPECT_FALSE(is_fov_valid(orc));
  const std::vector<SeenCell> seen = get_valid_fov(scene.game, orc);
  EXPECT_TRUE(is_fov_valid(orc));
  EXPECT_TRUE(any_of(seen, [&](const SeenCell& cell) { return cell.cell == scene.hero().cell(); }));

  // A kept view that shows nothing: it stands until the creature moves, but the look-around never trusts it.
  orc.character->temp.fov = FieldOfView{orc.cell(), {}};
  EXPECT_TRUE(get_valid_fov(scene.game, orc).empty());
  place(scene.game, orc.ref(), {6, 1});
  EXPECT_FALSE(is_fov_valid(orc));
  EXPECT_FALSE(get_valid_fov(scene.game, orc).empty());
  // The view is stored with the cell it was taken from, which is how a move makes it stale.
  EXPECT_EQ(orc.character->temp.fov->location, (Point{6, 1}));

  // The empty view is planted again, now at the right cell, so it counts as valid. Noticing the
  // hero therefore proves that update_awareness() looked for itself, and the last check that it
  // left the new view behind.
  orc.character->temp.fov = FieldOfView{orc.cell(), {}};
  scene.dice({10, 1});
  update_awareness(scene.game, orc);
  EXPECT_TRUE(attitude(orc, scene.hero()));
  EXPECT_FALSE(get_valid_fov(scene.game, orc).empty());
}

TEST(Awareness, EitherSidesHatredMakesAStandingNeighbourAnEnemy) {
  Scene scene{"e@e"};
  give_minds(scene);
  EXPECT_EQ(adjacent_enemies(scene.game, scene.hero()).size(), 2u);
  EXPECT_EQ(adjacent_enemies(scene.game, scene.enemy()).size(), 1u);
  // Lying prone takes a neighbour out of the count, though it stays in its cell and its attitude
  // is untouched.
  set_prone(scene.game, scene.enemy(1), true);
  EXPECT_EQ(adjacent_enemies(scene.game, scene.hero()), std::vector{scene.enemy(0).ref()});
}

TEST(AiUpdate, GivesOneTurnToThoseWithinThirteenCellsAndTheLeadersZone) {
  // In order, the enemies stand at (5,1), (14,1), (14,2) and (1,3). The first two are 4 and 13
  // cells from the leader. The third is 13 columns and one row off, just too far, and the last is
  // near but in row 3, outside the zone set below.
  Scene scene{"@#..e#.......e",  //
              "##...#.......e",  //
              "e#############"};
  give_minds(scene);
  for (const EntityRef& member : scene.enemy_party().members) {
    // Temporary hit points serve as a turn counter: each turn uses up one, so 5 less what remains
    // is the number of turns taken.
    member->character->hp.temp = 5;
    scene.game.ai.insert_active(*member);
  }
  scene.host.minimap.set_zone(Rect{1, 1, 20, 2});
  scene.game.ai.update_active();
  // A second update before the first has settled must not hand out a second turn.
  scene.game.ai.update_active();
  EXPECT_EQ(scene.host.text_panes.prompt(), ai_working_prompt);
  scene.settle();

  const auto turns =
      transformed_array(scene.enemy_party().members, [](const EntityRef& each) { return 5 - temp_hp(*each); });
  EXPECT_EQ(turns, (std::vector{1, 1, 0, 0}));
  EXPECT_NE(scene.host.text_panes.prompt(), ai_working_prompt);
}

TEST(AiUpdate, LeavesAPromptThatWasShownBeforeIt) {
  Scene scene{"@..e"};
  give_minds(scene);
  scene.game.ai.insert_active(scene.enemy());
  scene.host.text_panes.show_prompt("Night falls.");
  scene.game.ai.update_active();
  scene.settle();
  // The update may clear its own prompt when it finishes, but not one that somebody else put up.
  EXPECT_EQ(scene.host.text_panes.prompt(), "Night falls.");
}

}  // namespace
}  // namespace tarnwick
