/*
 * Checks which creature families and members are offered for a level and a biome, and how parties
 * are filled from them. `protos` and `members` reduce rows and parties to lists of identifiers, so
 * that expectations compare whole lists, order included. Each test builds its own scene, since a
 * unique creature once met is remembered by the game and would be missing from later parties.
 */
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

Idents members(const PartyRef& party) {
  return transformed_array(party->members, [](const EntityRef& member) { return member->ident; });
}

TEST(Families, SuitLevelsNextToTheirOwnInTheirBiomes) {
  Scene scene{"@"};
  using enum FamilyKey;
  EXPECT_EQ(sorted(good_races_for(scene.game, 1, Biome::Forest)), (std::vector{Humans, Kobolds}));
  EXPECT_EQ(sorted(good_races_for(scene.game, 10, Biome::Dungeon)), (std::vector{Demons, Extraplanar, Undead}));
  // A family with nobody suitable gives a null party, so callers have to test the result before
  // using it.
  EXPECT_FALSE(create_party(scene.game, Fire, 3, 5));

  scene.game.generators.used_uniques = {"Aldous"};
  const EligibleMembers eligible = eligible_members_for(scene.game, Humans, 3, 5, Biome::Forest, true);
  EXPECT_EQ(protos(eligible.level_pool), (Idents{"humanfighter02", "humanfighter03", "Mythran"}));
  EXPECT_EQ(protos(eligible.lackey_pool), (Idents{"humanrogue01", "humanfighter01", "brute"}));
  EXPECT_TRUE(eligible_members_for(scene.game, Kobolds, 2, 4, {}, true).lackey_pool.empty());
}

TEST(EnemyParties, EveryRowMakesACreatureWithAMind) {
  Scene scene{"@"};
  for (const FamilyKey family : every<FamilyKey>()) {
    for (const CreatureDescription& row : creature_family(family)) {
      EXPECT_TRUE(create_creature(scene.game, row)->ai) << row.proto;
    }
  }
}

TEST(EnemyParties, SpendTheirBudgetByTheMembersWorth) {
  Scene scene{"@"};
  EXPECT_EQ(create_party(scene.game, FamilyKey::Abominations, 5, 3)->size(), 3);
  EXPECT_EQ(create_party(scene.game, FamilyKey::Kobolds, 2.5, 1)->size(), 3);

  const PartyRef court = create_party(scene.game, FamilyKey::Bosses, 1, 10);
  // An existing party passed as the last argument takes in the new members and is itself returned,
  // so `court` ends up holding both creatures in the order they joined.
  EXPECT_EQ(create_party(scene.game, FamilyKey::Fire, 1, 8, court), court);
  EXPECT_EQ(members(court), (Idents{"necromancer", "fireelemental"}));
}

TEST(EnemyParties, MeetEachUniqueCreatureOnlyOnceEvenAsALackey) {
  Scene scene{"@"};
  Idents met;
  // The members of four parties go into one list, where a unique creature met again would count 2
  // and one never met 0.
  for (int party = 0; party < 4; ++party)
    insert_table(met, members(create_party(scene.game, FamilyKey::Humans, 20, 5)));
  for (const char* unique : {"brute", "Aldous", "Mythran"}) EXPECT_EQ(std::count(met.begin(), met.end(), unique), 1);
}

}  // namespace
}  // namespace tarnwick
