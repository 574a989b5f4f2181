#pragma once

#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/families/families.h"

namespace tarnwick {

/// The families, never the bosses, with an ordinary member within one level of `level`. Shuffled.
std::vector<FamilyKey> good_races_for(Game& game, int level, std::optional<Biome> biome = {});

struct EligibleMembers {
  /// The rows of the levels asked for, then their unique creatures that the world does not have yet.
  std::vector<CreatureDescription> level_pool;
  /// The same for all the levels below; empty unless asked for and `lowest` is above 2.
  std::vector<CreatureDescription> lackey_pool;
};

EligibleMembers eligible_members_for(const Game& game, FamilyKey family, int lowest, int highest,
                                     std::optional<Biome> biome = {}, bool make_lackeys = false);

/// Draws members while any of `budget` is left, into `party` or else a new creature party. They are not on the map.
/// Null when the family has nobody within one level of `level`.
PartyRef create_party(Game& game, FamilyKey family, double budget, int level, PartyRef party = nullptr);

/// Equipped and with its AI. A unique creature is noted as used.
EntityRef create_creature(Game& game, const CreatureDescription& row);

}  // namespace tarnwick
