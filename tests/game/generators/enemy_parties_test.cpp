#include "game/generators/families/enemy_parties.h"

#include <gtest/gtest.h>

#include "game/character/party.h"
#include "game/generators/generator.h"
#include "game/support/scene.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using Idents = std::vector<std::string>;

Idents protos(const std::vector<CreatureDescription>& rows) {
  return transformed_array(rows, [](const CreatureDescription& row) { return std::string{row.proto}; });
}

TEST(Families, SuitLevelsNextToTheirOwnInTheirBiomes) {
  Scene scene{"@"};
  using enum FamilyKey;
  EXPECT_EQ(sorted(good_races_for(scene.game, 1, Biome::Forest)), (std::vector{Humans, Kobolds}));
  EXPECT_EQ(sorted(good_races_for(scene.game, 10, Biome::Dungeon)), (std::vector{Demons, Extraplanar, Undead}));
  EXPECT_FALSE(create_party(scene.game, Fire, 3, 5));

  scene.game.generators.used_uniques = {"Aldous"};
  const EligibleMembers eligible = eligible_members_for(scene.game, Humans, 3, 5, Biome::Forest, true);
  EXPECT_EQ(protos(eligible.level_pool), (Idents{"humanfighter02", "humanfighter03", "Mythran"}));
  EXPECT_EQ(protos(eligible.lackey_pool), (Idents{"humanrogue01", "humanfighter01", "brute"}));
  EXPECT_TRUE(eligible_members_for(scene.game, Kobolds, 2, 4, {}, true).lackey_pool.empty());
}

}  // namespace
}  // namespace tarnwick
