/*
 * Works out attack, damage, critical and armor numbers from a character's stats, modifiers and
 * worn items. Nothing is stored: each call reads the entity as it is now, so a change of gear or
 * hit points shows in the next result. The slot picks the weapon, and an empty one adds no item
 * bonus and falls back to natural damage and a default critical.
 */
#include "game/character/combat_numbers.h"

#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

constexpr auto bare_hands = "1d2";

const Item* item_in(const Entity& character, Slot slot) {
  const EntityRef& worn = character.character->equip[slot];
  return worn ? &*worn->item : nullptr;
}

int bonus_of(const Item* item) { return item ? item->bonus.value_or(0) : 0; }

Critical critical_of(const Item* item) { return item ? item->critical.value_or(Critical{}) : Critical{}; }

// A rage bonus of 2 adds 2 to melee attack and damage and takes 2 off the armor class. The ranged
// slot skips this sum.
int might(const Entity& character) { return stat_bonus(character, Stat::Str) + get_rage(character).bonus; }

}  // namespace

int attack_bonus(const Entity& character, Slot slot) {
  const int ability = slot == Slot::Ranged ? stat_bonus(character, Stat::Dex) : might(character);
  return character.character->base_attack + ability + equipment_mod(character, "attack") +
         bonus_of(item_in(character, slot));
}

std::string damage(const Entity& character, Slot slot) {
  const Item* weapon = item_in(character, slot);
  const std::string& dice = weapon ? weapon->damage : character.character->natural_damage;
  // An item with no dice text ends at bare hands too, not at the natural damage.
  return dice.empty() ? bare_hands : dice;
}

int damage_bonus(const Entity& character, Slot slot, const Entity* target) {
  const int ability = slot == Slot::Ranged ? 0 : might(character);
  // An item in the slot rules out the bite: against a target with dr 3 the bite gains 3, a held
  // weapon just its own bonus.
  if (const Item* weapon = item_in(character, slot)) return ability + bonus_of(weapon);
  return ability + (character.race == "wolf" && target && target->character ? dr(*target) : 0);
}

int roll_damage(Game& game, const Entity& character, Slot slot, const Entity* target) {
  return Roll(game.random, damage(character, slot)) + damage_bonus(character, slot, target);
}

int critical_threat(const Entity& character, Slot slot) { return critical_of(item_in(character, slot)).threat; }

int critical_multiplier(const Entity& character, Slot slot) { return critical_of(item_in(character, slot)).multiplier; }

int flatfooted_armor_class(const Entity& character) {
  const Item* left = item_in(character, Slot::HandLeft);
  // A second weapon in the left hand adds nothing to armor.
  const int shield = left && left->proficiency == Proficiency::Shield ? bonus_of(left) : 0;
  return character.character->ac_base + bonus_of(item_in(character, Slot::Body)) + shield - get_rage(character).bonus +
         get_stoic(character).bonus + mod(character, "ac");
}

int armor_class(const Entity& character) {
  return flatfooted_armor_class(character) + stat_bonus(character, Stat::Dex);
}

}  // namespace tarnwick
