/*
 * Plays whole battles without a player, as a broad check that creature families and the turn loop
 * work together. The test draws a fresh scene and seed for each fight; fight() sets up both sides
 * and starts hostilities, and play_turn() then acts for whichever hero has the turn until the
 * battle is over or a turn limit runs out.
 */
#include <gtest/gtest.h>

#include "game/ai/awareness.h"
#include "game/ai/queries.h"
#include "game/ai/tactical_movement.h"
#include "game/base/env.h"
#include "game/character/health.h"
#include "game/character/hostility.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "game/generators/families/families.h"
#include "game/support/scene.h"

namespace tarnwick {
namespace {

constexpr int fights_per_family = 3;

/// Walks up to the nearest enemy and hits it.
void play_turn(Scene& scene) {
  Game& game = scene.game;
  Entity& hero = game.env.current_actor();
  const auto is_foe = [](const EntityRef& each) { return !in_main_party(*each); };
  // The turn order is read afresh on each call, so a foe that fell or moved during the walk is not
  // struck at its old place.
  const auto nearest_foe = [&] {
    const auto foes = nearest_first(filtered(game.env.order, is_foe), hero.cell());
    return foes.empty() ? nullptr : foes.front();
  };
  // Asked again after every deed, because a walk or a blow can end the combat, pass the turn on or
  // fell the hero.
  const auto has_turn = [&] { return game.env.combat && game.env.is_actor(hero) && is_conscious(hero); };

  if (const EntityRef foe = nearest_foe(); foe && !is_next_to(foe->cell(), hero.cell())) {
    const auto move_to = [&](Point cell) { return movement_towards(game, hero, cell, 4); };
    if (ActionRef move = first_action(unoccupied_first(game, cells_beside(game, *foe, hero)), move_to)) scene.run(move);
  }
  if (const EntityRef foe = nearest_foe(); has_turn() && foe && is_next_to(foe->cell(), hero.cell())) {
    scene.run("single_attack", hero, foe);
  }
  if (has_turn()) scene.run("wait", hero, hero);
}

void fight(CreatureFamily family, std::uint64_t seed) {
  constexpr int most_turns = 600;
  Scene scene{"................",  //
              ".@1....#........",  //
              ".23....#........",  //
              "................",  //
              ".....~~....#....",  //
              "................"};
  Game& game = scene.game;
  // Seeding comes before the creatures are drawn, so the seed settles the line-up as well as the
  // dice.
  game.random.seed(seed);
  game.env.skip_save_game = true;
  for (const EntityRef& hero : game.main_party.members) {
    hero->character->hp = {120, 120};
    hero->character->base_attack = 12;
    hero->character->natural_damage = "4d10";
  }
  // Columns 13 and 14 of rows 2 and 3: four creatures against four heroes.
  for (const Point cell : Rect{13, 2, 2, 2}) {
    const CreatureDescription row = random_item(game.random, family);
    scene.spawn(row.proto, cell, row.strategy);
  }

  did_notice(game, scene.enemy(), scene.hero(), -100);
  scene.settle();
  for (int turn = 0; game.env.combat && game.env.fights == 1 && turn < most_turns; ++turn) play_turn(scene);
  // Fails when the turn limit ran out with the first fight still on.
  EXPECT_FALSE(game.env.combat && game.env.fights == 1);
}

/// The scene itself fails the test if an action fails or a creature is confused.
TEST(Arena, PartiesOfEveryFamilyFightToTheEnd) {
  std::uint64_t seed = 0;
  for (int family = 0; family < length(enum_names(FamilyKey{})); ++family) {
    for (int count = 0; count < fights_per_family; ++count) {
      const auto key = static_cast<FamilyKey>(family);
      // The seed is raised inside the trace message and then used by fight(). It runs on across
      // families: the first gets 1 to 3, the second 4 to 6.
      SCOPED_TRACE(fmt::format("{}, seed {}", name_of(key), ++seed));
      fight(creature_family(key), seed);
    }
  }
}

}  // namespace
}  // namespace tarnwick
