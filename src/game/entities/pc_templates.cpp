/*
 * Keeps the templates of the playable races by name, writes their bonus and penalty sheets, and
 * makes player characters from them. new_character joins two sources under one race key: the
 * creature prototype that it makes and the template whose traits post_process applies. The order
 * there counts, since scores and traits must be in place before hit points are generated.
 */
#include "game/entities/pc_templates.h"

#include <fmt/format.h>

#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/character/attributes.h"

namespace tarnwick {
namespace {

constexpr int hero_hit_points = 10;
constexpr std::string_view sheet_rule = "--------------------";
// Indexed by Stat, so the names must keep the order of that enum.
constexpr EnumArray<Stat, std::string_view> stat_names{
    {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom"}};

/// The modifiers that have the given sign, followed by the traits.
std::string sheet_section(std::string_view title, const Scores& mods, int sign, const std::vector<RaceTrait>& traits) {
  std::string lines;
  for (const Stat which : player_stats) {
    // With +2 Strength and -2 Dexterity, a sign of +1 lists "+2 Strength" and -1 lists "-2
    // Dexterity"; a modifier of 0 shows in neither.
    if (mods[which] * sign > 0) lines += fmt::format("\n{:+} {}", mods[which], stat_names[which]);
  }
  for (const RaceTrait& trait : traits) lines += "\n" + trait.line;
  return fmt::format("{}:\n{}{}", title, sheet_rule, lines.empty() ? "\nNone" : lines);
}

}  // namespace

std::string PCTemplate::short_info() const {
  return strengths.empty() ? "?" : fmt::format("+: {}\n@-: {}@", strengths, weaknesses);
}

std::string PCTemplate::long_info() const {
  // An epic character starts at its own scores, so the modifiers give it nothing to list.
  const Scores listed = epic ? Scores{} : stat_mods;
  return sheet_section("Bonus", listed, +1, bonuses) + "\n\n" + sheet_section("Penalty", listed, -1, penalties);
}

void PCTemplate::post_process(Character& character) const {
  for (const auto* traits : {&bonuses, &penalties}) {
    for (const RaceTrait& trait : *traits) {
      // Calling an empty std::function throws, so traits without a change are passed over.
      if (trait.apply) trait.apply(character);
    }
  }
}

// A second record for the same race replaces the first.
void PCTemplates::add(std::string race, PCTemplate record) { templates_[std::move(race)] = std::move(record); }

const PCTemplate& PCTemplates::at(std::string_view race) const {
  const auto found = templates_.find(race);
  if (found == templates_.end()) fail(fmt::format("no race template '{}'", race));
  return found->second;
}

std::optional<std::string> race_sheet(const Game& game, std::string_view race) {
  // Asked first because at fails on an unknown race, while here that is an ordinary answer.
  if (!game.pc_templates.all().contains(race)) return std::nullopt;
  return game.pc_templates.at(race).long_info();
}

EntityRef new_character(Game& game, std::string_view race, const Scores& scores) {
  EntityRef hero = game.creatures.make(race);
  hero->name = race;
  Character& character = *hero->character;
  character.stats = scores;
  character.record.emplace();
  // Traits come after the scores and the record, so they can read or change both.
  game.pc_templates.at(race).post_process(character);
  // Added to the base rather than assigned, which keeps what the creature and its traits brought.
  character.hp.base += hero_hit_points;
  generate_hp(*hero);
  return hero;
}

}  // namespace tarnwick
