/*
 * Picks a random set of powers for a melee weapon from the sets of its tier and attaches it. From
 * tier 3 on, rare rolls can add knacks as item modifiers, and from tier 5 on a sword may also get
 * a better critical. The knacks are rolled before the powers are attached, because a riposte
 * removes a power from the set. Several of these rolls look for words in the weapon's name.
 */
#include "game/treasure/weapon_abilities.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/treasure/item_mods.h"
#include "game/treasure/weapon_powers.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

struct AbilitySet {
  int bonus;
  std::vector<std::string> powers;
};

// The first row is tier 1. The bonus of a set is a floor and is not added to what the weapon has.
const std::vector<std::vector<AbilitySet>> sets_by_tier{
    {{1, {"pierce"}}, {1, {"pierce", "bolt"}}, {1, {"pierce", "fire"}}, {1, {"pierce", "ice"}}},
    {{1, {"doublestrike"}}, {1, {"pierce", "knockdown"}}, {1, {"pierce", "bane"}}},
    {{1, {"vampire", "bane", "pierce"}},
     {1, {"blinding", "doublestrike"}},
     {2, {"bolt", "pierce"}},
     {2, {"doublestrike", "pierce"}}},
    {{3, {"vampire", "pierce"}}, {2, {"chain_bolt"}}, {2, {"fire", "blinding"}}, {3, {"ice", "pierce", "bane"}}},
    {{3, {"chain_bolt", "bolt"}},
     {4, {"warp", "pierce"}},
     {3, {"ice", "pierce", "knockdown"}},
     {4, {"doublestrike", "vampire", "pierce"}}},
    {{4, {"bane", "knockdown", "vampire", "pierce"}},
     {4, {"vampire", "fire", "blinding", "pierce"}},
     {4, {"doublestrike", "chain_bolt", "pierce"}},
     {5, {"warp", "pierce"}}},
    {{5, {"chain_bolt", "knockdown", "vampire"}},
     {5, {"pierce", "blinding", "knockdown", "fire"}},
     {5, {"warp", "vampire", "bane", "pierce"}},
     {5, {"bolt", "pierce", "doublestrike", "knockdown"}},
     {5, {"fire", "pierce", "doublestrike"}}},
};

constexpr int least_tier_for_knacks = 3;
constexpr int least_tier_for_keen_edge = 5;

constexpr Die d30{30};
// On a d30, 29 or more comes up 2 times in 30 and 25 or more 6 times in 30.
constexpr int rare = 29;
constexpr int uncommon = 25;

bool lucky(Random& random, int least_roll = rare) { return d30.roll(random) >= least_roll; }

/// The riposte takes the place of one of the set's powers.
void roll_riposte(Random& random, Entity& weapon, int tier, AbilitySet& set) {
  if (!has_item(weapon.item->damage_type, "piercing") || contains(weapon.name, "pick")) return;
  if (!lucky(random, contains(weapon.name, "rapier") ? uncommon : rare)) return;
  pop_random(random, set.powers);
  // Tier 3 gives a riposte of 3 to 8, tier 7 one of 7 to 20.
  item_mod(*weapon.item, "riposte") = random.between(tier, 3 * tier - 1);
}

void roll_improvement(Random& random, Item& weapon, const std::string& attribute) {
  // Raises only a modifier that the weapon already has; it does not bring in a new one.
  if (weapon.mods && weapon.mods->contains(attribute) && lucky(random)) item_mod(weapon, attribute) += d3.roll(random);
}

void roll_block(Random& random, Item& weapon) {
  // One lucky roll earns both modifiers, each raised by 1 or 2.
  if (weapon.category != Category::TwoHanded || !lucky(random)) return;
  item_mod(weapon, "block") += d2.roll(random);
  item_mod(weapon, "block_count") += d2.roll(random);
}

}  // namespace

void add_weapon_ability(Game& game, Entity& weapon, int tier) {
  require(tier >= 1 && tier <= length(sets_by_tier), "no weapon ability has that tier");
  Random& random = game.random;
  Item& fields = *weapon.item;
  // A copy, so that a riposte can take a power out without touching the table.
  AbilitySet set = random_item(random, sets_by_tier[tier - 1]);

  if (tier >= least_tier_for_knacks) {
    roll_riposte(random, weapon, tier, set);
    roll_improvement(random, fields, "flank");
    roll_improvement(random, fields, "charge");
    roll_block(random, fields);
  }
  // Matches any name with the word inside it, such as a longsword. Such a weapon must have a
  // critical, whose threat then drops by one, say from 19 to 18.
  if (tier >= least_tier_for_keen_edge && contains(weapon.name, "sword") && lucky(random)) {
    --fields.critical.value().threat;
  }

  // A +3 weapon that draws a set with bonus 2 stays at +3, and one with no bonus becomes +2.
  fields.bonus = std::max(fields.bonus.value_or(0), set.bonus);
  attach_powers(game, weapon, std::move(set.powers));
}

}  // namespace tarnwick
