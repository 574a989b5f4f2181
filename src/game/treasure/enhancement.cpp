/*
 * Turns plain equipment into a magic piece by writing a bonus, modifiers or powers onto it and
 * then renaming it. Up to a threshold the power feeds the bonus, and what lies above it also pays
 * for an ability, a granted power or modifiers. The name comes after the bonus is settled, because
 * it shows the number. The new name wraps the old one, so a second call on the same item would add
 * another prefix and number.
 */
#include "game/treasure/enhancement.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/treasure/item_mods.h"
#include "game/treasure/quality.h"
#include "game/treasure/weapon_abilities.h"
#include "game/treasure/weapon_powers.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr auto greater = "greater ";
constexpr auto lordly = "lordly ";
constexpr auto ultimate = "ultimate ";

/// Power beyond these goes into abilities instead of the bonus.
constexpr int plain_weapon_power = 3;
constexpr int plain_armor_power = 4;
constexpr int least_ultimate_power = 7;

void require_power(int power) { require(power >= 1 && power <= max_item_power, "no enhancement has that power"); }

void entitle(Entity& item, std::string_view prefix, int bonus) {
  item.name = fmt::format("{}{} +{}", prefix, item.name, bonus);
}

// Callers come here with power above their plain limit, so "lordly" covers 4 to 6 for melee
// weapons and 5 to 6 for armor.
std::string_view great_prefix(int power) { return power >= least_ultimate_power ? ultimate : lordly; }

// A level under 5 writes nothing, not even a zero entry. Below power 7 the level runs from -4 to
// 10 and 6 rolls in 15 are kept; from 7 on it runs from -9 to 15 and 11 in 25 are kept.
void roll_shield_modifier(Random& random, Item& armor, int power) {
  constexpr int least_kept = 5;
  const int level = power >= least_ultimate_power ? random.roll(25) - 10 : random.roll(15) - 5;
  if (level >= least_kept) item_mod(armor, "shield") = level;
}

// The two one-in-ten chances are independent, so a shield can gain both. Riposte replaces an
// earlier value, while the block modifiers add to theirs. With an added bonus of 4, riposte lies
// between 4 and 7.
void roll_shield_tricks(Random& random, Item& shield, int added_bonus) {
  if (d10.roll(random) == 10) item_mod(shield, "riposte") = random.between(added_bonus, 2 * added_bonus - 1);
  if (d10.roll(random) == 10) {
    item_mod(shield, "block") += random.between(2, 4);
    item_mod(shield, "block_count") += d2.roll(random);
  }
}

}  // namespace

void enhance_weapon(Game& game, Entity& weapon, int power) {
  require_power(power);
  std::optional<int>& bonus = weapon.item->bonus;
  std::string_view prefix;
  if (power > plain_weapon_power) {
    bonus = plain_weapon_power;
    add_weapon_ability(game, weapon, power - plain_weapon_power);
    prefix = great_prefix(power);
  } else {
    // Only power 3 is left to chance. A roll of 1 leaves a shortfall of 2 and brings an ability of
    // that power; a roll of 2 leaves 1, which is not made up for.
    const int raised = power == plain_weapon_power ? d3.roll(game.random) : power;
    bonus = std::max(bonus.value_or(0), raised);
    // A poor roll is made up for with an ability.
    if (const int shortfall = power - raised; shortfall > 1) {
      add_weapon_ability(game, weapon, shortfall);
      prefix = greater;
    }
  }
  entitle(weapon, prefix, *bonus);
}

void enhance_ranged(Game& game, Entity& weapon, int power) {
  require_power(power);
  weapon.item->bonus = std::min(power, plain_weapon_power);
  std::string_view prefix;
  if (power == plain_weapon_power + 1) {
    attach_powers(game, weapon, {d2.roll(game.random) == 1 ? "bolt" : "knockdown"});
    prefix = greater;
  } else if (power > plain_weapon_power) {
    attach_powers(game, weapon, {"blinding"});
    prefix = lordly;
  }
  entitle(weapon, prefix, *weapon.item->bonus);
}

void enhance_armor(Game& game, Entity& armor, int power) {
  if (power < 1) return;
  Item& fields = *armor.item;
  int added_bonus = power;
  std::string_view prefix;
  if (const int surplus = power - plain_armor_power; surplus > 0) {
    int& dr = item_mod(fields, "dr");
    dr = std::max(dr, surplus);
    prefix = great_prefix(power);
    roll_shield_modifier(game.random, fields, power);
    // The bonus no longer follows the power here: at power 5 it is drawn between 2 and 4, at power
    // 10 between 2 and 6, while dr is at least 1 and 6.
    added_bonus = game.random.between(2, std::max(surplus, plain_armor_power));
  }
  fields.bonus = fields.bonus.value_or(0) + added_bonus;
  entitle(armor, prefix, added_bonus);
  if (fields.slot == Slot::HandLeft && added_bonus >= plain_armor_power) {
    roll_shield_tricks(game.random, fields, added_bonus);
  }
}

}  // namespace tarnwick
