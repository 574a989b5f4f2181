/*
 * Picks enemy families that suit a level and a biome, and sets parties of them on the map. A
 * caller gets a family from random_race_for, puts it in a PartyOrder and hands that over with the
 * cells to fill. An order that can't be met ends in an Error, while a lack of free cells only
 * makes the party smaller.
 */
#include "game/generators/forest/parties.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/families/enemy_parties.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/regions.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr double largest_amount = 20;

// Families are looked up for the dark forest as if it were the forest.
Biome habitat(Biome biome) { return biome == Biome::DarkForest ? Biome::Forest : biome; }

void spread_members(Game& game, Party& party, const std::vector<Point>& cells) {
  auto free_points = filtered(cells, [&](Point cell) { return is_vacant(game, cell); });
  // The loop walks a copy of the list, since remove_member changes the party's own.
  for (const EntityRef& member : std::vector{party.members}) {
    // Each cell is taken out as it is used, so no two members share one. A member already on the
    // map stays where it is when the cells run out.
    if (const auto cell = pop_random(game.random, free_points)) {
      place(game, member, *cell);
    } else if (!member->on_map()) {
      party.remove_member(*member);
    }
  }
  if (party.members.empty()) game.npc.remove(party);
}

}  // namespace

std::optional<FamilyKey> random_race_for(Game& game, int level, Biome biome) {
  const int lowest = std::max(level - 1, 1);
  const int highest = std::min(level + 1, highest_level);
  auto races = filtered(every<FamilyKey>(), [&](FamilyKey family) {
    return family != FamilyKey::Bosses &&
           !eligible_members_for(game, family, lowest, highest, habitat(biome)).level_pool.empty();
  });
  return pop_random(game.random, races);
}

std::optional<FamilyKey> random_race_for_region(const Forest& forest, const Region& region) {
  return random_race_for(forest.game, level_for_region(forest, region), biome_for_region(forest, region));
}

PartyRef create_enemy_party(Game& game, const std::vector<Point>& cells, const PartyOrder& order, PartyRef party) {
  require(cells.size() > 1, "Empty alcove!");
  require(order.race, "no family suits the place");
  require(order.amount <= largest_amount, "the party is too large");
  party = create_party(game, *order.race, order.amount, order.level, party);
  if (!party) {
    game.log.line("Error trying to create level {} {} party with {} members.", order.level, name_of(*order.race),
                  number_text(order.amount));
    fail("Unable to create enemy party! Aborting...");
  }
  spread_members(game, *party, cells);
  return party;
}

void create_party_in_region(const Forest& forest, Region& region, const GrownAlcove& alcove, const PartyOrder& order) {
  // Once stored, these answer later calls of level_for_region and biome_for_region, so a dark
  // forest region counts as forest from here on.
  region.level = order.level;
  region.biome = habitat(biome_for_region(forest, region));
  create_enemy_party(forest.game, alcove.cells, order);
}

}  // namespace tarnwick
