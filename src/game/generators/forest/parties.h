#pragma once

#include <optional>
#include <vector>

#include "game/generators/forest/forest.h"

namespace tarnwick {

struct PartyOrder {
  /// Absent when no family suits the place, which makes the order an Error.
  std::optional<FamilyKey> race;
  int level;
  /// A budget, as create_party spends it.
  double amount;
};

/// A family, never the bosses, that has a member for the biome within one level of `level`.
std::optional<FamilyKey> random_race_for(Game& game, int level, Biome biome);
std::optional<FamilyKey> random_race_for_region(const Forest& forest, const Region& region);

/// Makes a party, or adds to `party`, and spreads all its members over those of `cells` that hold no entity. A new
/// member for whom none is left leaves the party.
PartyRef create_enemy_party(Game& game, const std::vector<Point>& cells, const PartyOrder& order,
                            PartyRef party = nullptr);

/// The same in an alcove. It settles the region's level and biome.
void create_party_in_region(const Forest& forest, Region& region, const GrownAlcove& alcove, const PartyOrder& order);

}  // namespace tarnwick
