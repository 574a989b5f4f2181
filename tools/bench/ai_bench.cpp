/*
 * Times two parts of creature behaviour on a grass map: the update of a thousand active orcs far
 * from a party of four, and one orc's choice of action in a crowd of twenty. Each benchmark builds
 * its own Meadow and fills it through put_orcs before its loop, so set-up is not timed. The loop
 * then works on the same game throughout, and whatever one iteration changes carries into the
 * next.
 */
#include <benchmark/benchmark.h>

#include "game/action/action.h"
#include "game/ai/ai.h"
#include "game/ai/awareness.h"
#include "game/ai/next_action.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/prototypes.h"
#include "game/base/startup.h"
#include "game/base/tiles.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/families/families.h"
#include "host/host.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// Open grass, on which a party of four faces as many orcs as are put there.
struct Meadow {
  Meadow() {
    load_content(game);
    enter_rules(game);
    finish_entering_rules(game);
    const Tile grass = game.tiles.at("grass01");
    for (const Point cell : game.map.bounds()) game.map.set_tile(cell, grass);
    for (const Point cell : Rect{20, 20, 2, 2}) put(game.main_party, creature_family(FamilyKey::Humans).front(), cell);
    game.env.actor = game.main_party.leader();
  }

  EntityRef put(Party& party, const CreatureDescription& kind, Point cell) {
    EntityRef creature = generate_creature(game, kind.proto);
    party.insert_member(creature);
    place(game, creature, cell);
    return creature;
  }

  void put_orcs(Rect cells) {
    for (const Point cell : cells) {
      const CreatureDescription kind = random_item(game.random, creature_family(FamilyKey::Orcs));
      const EntityRef orc = put(*orcs, kind, cell);
      // The build follows the kind just drawn, so orcs of one group can differ in kind and
      // strategy.
      apply_build(game, *orc, kind.strategy);
      game.ai.insert_active(*orc);
    }
  }

  // Members are initialised in this order: the game needs the host, and the orcs' party needs the
  // game.
  Host host;
  Game game{host};
  PartyRef orcs = game.npc.new_party();
};

void AiUpdateOverAThousandIdleCreatures(benchmark::State& state) {
  Meadow meadow;
  // 40 columns by 25 rows make 1000 orcs, 79 columns from the nearest party member.
  meadow.put_orcs({100, 100, 40, 25});
  for ([[maybe_unused]] auto _ : state) {
    meadow.game.ai.update_active();
    meadow.host.run_until_idle();
  }
}
BENCHMARK(AiUpdateOverAThousandIdleCreatures)->Unit(benchmark::kMicrosecond);

void ChooseADeedInAFightOfTwenty(benchmark::State& state) {
  Meadow meadow;
  Game& game = meadow.game;
  // Sixteen orcs and the party's four make twenty, with three empty columns between the two sides.
  meadow.put_orcs({25, 19, 4, 4});
  const std::vector<EntityRef> orcs = meadow.orcs->members;
  for (const EntityRef& orc : orcs) {
    for (const EntityRef& other : combined_arrays(orcs, game.main_party.members)) did_notice(game, *orc, *other);
  }

  std::size_t turn = 0;
  // The turn wraps round, so with 16 orcs iterations 0 and 16 both ask the first. The action is
  // not performed here.
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(next_action(game, *orcs[turn++ % orcs.size()]));
}
BENCHMARK(ChooseADeedInAFightOfTwenty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
