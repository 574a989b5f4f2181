/*
 * Builds parties of enemies out of the family tables. create_party asks eligible_members_for for
 * the rows near the wanted level, create_members walks those rows until the budget is spent, and
 * create_creature makes each creature. The shared state is game.generators.used_uniques:
 * create_creature writes it and pool_of reads it, which keeps a unique creature from being drawn
 * again for a later party.
 */
#include "game/generators/families/enemy_parties.h"

#include "game/ai/ai.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/generator.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using Pool = std::vector<CreatureDescription>;

constexpr int lowest_level = 1;
constexpr int highest_level = 10;
/// What a d6 must beat for lackeys to come in place of a member.
constexpr int lackey_roll = 4;
constexpr int lackeys_for_one = 2;

// Both ends of the level range count. Without a biome any home will do.
bool suits(const CreatureDescription& row, int lowest, int highest, std::optional<Biome> biome) {
  return row.level >= lowest && row.level <= highest && (!biome || row.biomes[*biome]);
}

// The proto is looked up for unique rows alone, so an ordinary row with the same proto as a used
// unique stays in the pool.
Pool pool_of(const Game& game, FamilyKey family, int lowest, int highest, std::optional<Biome> biome) {
  return filtered(creature_family(family), [&](const CreatureDescription& row) {
    return suits(row, lowest, highest, biome) && !(row.unique && has_item(game.generators.used_uniques, row.proto));
  });
}

/// A unique creature leaves its pool.
CreatureDescription draw(Game& game, Pool& pool, int position) {
  // Copied, not referenced, because pop_at takes the row out of the pool before it is returned.
  const CreatureDescription row = pool.at(static_cast<std::size_t>(position));
  if (row.unique) {
    game.log.line("Created unique creature {}", row.proto);
    pop_at(pool, position);
  }
  return row;
}

/// Walks round the level pool from a random start, so that a party is mixed.
std::vector<EntityRef> create_members(Game& game, EligibleMembers eligible, double budget) {
  Pool& pool = eligible.level_pool;
  Pool& lackeys = eligible.lackey_pool;
  std::vector<EntityRef> members;
  // The level pool must not be empty here; create_party returns before this point if it is.
  int position = game.random.roll(length(pool)) - 1;
  while (budget > 0 && !pool.empty()) {
    if (lackeys.empty() || game.random.roll(6) <= lackey_roll) {
      const CreatureDescription row = draw(game, pool, position);
      members.push_back(create_creature(game, row));
      // The last member may overdraw the budget: with 3 left and rows worth 2, it goes 3, 1, -1
      // and two members come.
      budget -= row.value;
    } else {
      for (int count = 0; count < lackeys_for_one && !lackeys.empty(); ++count) {
        const CreatureDescription row = draw(game, lackeys, game.random.roll(length(lackeys)) - 1);
        members.push_back(create_creature(game, row));
      }
      // Lackeys cost one point together, whatever the value of their rows.
      budget -= 1;
    }
    // A drawn unique shortens the pool, so position can land beyond the new length: taking the
    // last of three leaves length 2 and position 3. Hence >= and not ==.
    if (++position >= length(pool)) position = 0;
  }
  return members;
}

}  // namespace

std::vector<FamilyKey> good_races_for(Game& game, int level, std::optional<Biome> biome) {
  const auto is_at_home = [&](const CreatureDescription& row) {
    return !row.unique && suits(row, level - 1, level + 1, biome);
  };
  const auto is_good = [&](FamilyKey family) { return any_of(creature_family(family), is_at_home); };
  return shuffled(game.random, filtered(every<FamilyKey>(), is_good));
}

EligibleMembers eligible_members_for(const Game& game, FamilyKey family, int lowest, int highest,
                                     std::optional<Biome> biome, bool make_lackeys) {
  require(lowest_level <= lowest && lowest <= highest && highest <= highest_level, "no such range of party levels");
  // At level 4 the range starts at 3 and levels 1 and 2 supply the lackeys; at level 3 it starts
  // at 2 and there are none.
  const bool has_lackeys = make_lackeys && lowest > lowest_level + 1;
  return {pool_of(game, family, lowest, highest, biome),
          has_lackeys ? pool_of(game, family, lowest_level, lowest - 1, biome) : Pool{}};
}

PartyRef create_party(Game& game, FamilyKey family, double budget, int level, PartyRef party) {
  game.log.line("Creating {} level {} {} members...", number_text(budget), level, name_of(family));
  require(level >= lowest_level && level <= highest_level, "no such party level");
  require(budget > 0, "a party needs a member");

  // The range is cut at the ends of the scale, so level 1 draws from 1 to 2 and level 10 from 9 to
  // 10. No biome is passed: whoever picked the family has already matched it to the place.
  const EligibleMembers eligible = eligible_members_for(game, family, std::max(level - 1, lowest_level),
                                                        std::min(level + 1, highest_level), std::nullopt, true);
  if (eligible.level_pool.empty()) {
    game.log.line("no level {} {} available.", level, name_of(family));
    return nullptr;
  }
  const std::vector<EntityRef> members = create_members(game, eligible, budget);
  if (!party) party = game.npc.new_party();
  for (const EntityRef& member : members) party->insert_member(member);
  return party;
}

EntityRef create_creature(Game& game, const CreatureDescription& row) {
  EntityRef creature = generate_creature(game, row.proto);
  if (!creature) fail(fmt::format("Can't find creature proto {}", row.proto));
  apply_build(game, *creature, row.strategy);
  // Noted after the creature has been made, so a proto that can't be found is not marked as used.
  if (row.unique) game.generators.used_uniques.emplace_back(row.proto);
  return creature;
}

}  // namespace tarnwick
