/*
 * Builds the traits that race templates are made of, each a line for the sheet paired with a
 * function that changes a character. The numeric helpers write both from the same argument, while
 * `rule` and those built on it take their text as given. Nothing happens to a character until the
 * stored function is run. Amounts are added, so they stack and would count twice if run twice;
 * flags, abilities and thresholds are assigned.
 */
#include "game/entities/monsters/race_traits.h"

#include <fmt/format.h>

namespace tarnwick::traits {
namespace {

// Looked up by Skill in `ranks`, so the titles must stand in the order of the enumerators.
constexpr EnumArray<Skill, std::string_view> skill_titles{
    {"Sneak", "Spot", "Darkvision", "Pick Lock", "Pick Pocket", "Climb"}};

std::string signed_line(int change, std::string_view title) { return fmt::format("{:+} {}", change, title); }

RaceTrait adjust(int Character::*field, int change, std::string_view title) {
  return {signed_line(change, title), [=](Character& character) { character.*field += change; }};
}

RaceTrait resist(int Character::*field, int amount, std::string_view kind) {
  return {fmt::format("{} Resist {}", kind, amount), [=](Character& character) { character.*field += amount; }};
}

// A bonus of 6 at 0.5 with the title "Rage" reads "Rage 50% +6". The threshold replaces any the
// character had in that field.
RaceTrait when_hurt(std::optional<Threshold> Character::*field, Threshold threshold, std::string_view title) {
  return {fmt::format("{} {:.0f}% {:+}", title, 100 * threshold.threshold, threshold.bonus),
          [=](Character& character) { character.*field = threshold; }};
}

}  // namespace

RaceTrait attack(int change) { return adjust(&Character::base_attack, change, "Attack"); }
RaceTrait magic(int change) { return adjust(&Character::base_power, change, "Magic Power"); }
RaceTrait armor(int change) { return adjust(&Character::ac_base, change, "Armor"); }
RaceTrait speed(int change) { return adjust(&Character::speed_base, change, "Speed"); }
RaceTrait initiative(int change) { return adjust(&Character::init_base, change, "Initiative"); }
RaceTrait damage_resist(int amount) { return resist(&Character::base_dr, amount, "Damage"); }
RaceTrait energy_resist(int amount) { return resist(&Character::base_er, amount, "Energy"); }
RaceTrait fire_resist(int amount) { return resist(&Character::base_fr, amount, "Fire"); }
RaceTrait rage(Threshold threshold) { return when_hurt(&Character::rage, threshold, "Rage"); }
RaceTrait stoic(Threshold threshold) { return when_hurt(&Character::stoic, threshold, "Stoic"); }

// The number sits inside `hp`, out of reach of a pointer to an int member of Character, so
// `adjust` cannot serve here.
RaceTrait hit_points(int change) {
  return {signed_line(change, "Hit Points"), [=](Character& character) { character.hp.base += change; }};
}

RaceTrait ranks(Skill skill, int change) {
  return {signed_line(change, skill_titles[skill]), [=](Character& character) { character.skills[skill] += change; }};
}

RaceTrait modifier(std::string attribute, int change, std::string_view title) {
  return {signed_line(change, title), [=](Character& character) { character.bonuses[attribute] += change; }};
}

// The text is copied into the line at once, so the view need not outlive the call. Without
// `apply`, an empty function is passed on and the trait is only a line.
RaceTrait rule(std::string_view text, std::function<void(Character&)> apply) {
  return {fmt::format("* {}", text), std::move(apply)};
}

RaceTrait flag(bool Character::*field, std::string_view text) {
  return rule(text, [=](Character& character) { character.*field = true; });
}

// Sets 1 where `modifier` would add, so a second source of the same ability leaves it at 1.
RaceTrait ability(std::string attribute, std::string_view text) {
  return rule(text, [=](Character& character) { character.bonuses[attribute] = 1; });
}

RaceTrait no_equip(std::set<std::string> barred, std::string_view text) {
  return rule(text, [=](Character& character) { character.no_equip.insert(barred.begin(), barred.end()); });
}

}  // namespace tarnwick::traits
