/*
 * Writes an item's figures in brief: the bonus for armor, damage and critical for a weapon, and
 * for the remaining kind the weapon's powers as well.
 */
#include "game/entities/item_summary.h"

#include <fmt/format.h>

#include "game/treasure/weapon_powers.h"

namespace tarnwick {
namespace {

std::string weapon_summary(const Item& weapon) {
  constexpr int highest_roll = 20;
  const auto [threat, multiplier] = weapon.critical.value_or(Critical{});
  const std::string bonus = weapon.bonus ? fmt::format("+{}", *weapon.bonus) : "";
  // A threat of 19 with a multiplier of 2 reads "19-20 x2 critical", while a threat of 20 reads
  // "20 x2 critical".
  return fmt::format("{}{} damage\n{}{} x{} critical", weapon.damage, bonus, threat,
                     threat == highest_roll ? "" : "-20", multiplier);
}

}  // namespace

std::string item_summary(const Entity& item, Summary kind) {
  const Item& fields = item.item.view();
  if (kind == Summary::Armor) return fmt::format("+{} armor", fields.bonus.value_or(0));
  if (kind == Summary::Weapon) return weapon_summary(fields);
  return weapon_summary(fields) + "\n" + weapon_power_info(item);
}

}  // namespace tarnwick
