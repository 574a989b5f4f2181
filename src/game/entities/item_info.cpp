/*
 * Composes the help text shown for entities and actions. GetInfo takes an entity's own long text
 * if there is one, builds a list of properties for something on the item layer, and otherwise
 * falls back on a fixed sentence. ItemInfo gathers its lines in a set order: powers, level,
 * charges, immunities and modifiers.
 */
#include "game/entities/item_info.h"

#include "game/action/action_registry.h"
#include "game/base/entity_info.h"
#include "game/entities/readable.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using Lines = std::vector<std::string>;

constexpr auto no_info = "No info available for this entity.";

// Makes an action from each key just to read its name, then sorts by that name and not by the key.
Lines power_lines(const Game& game, const Item& item) {
  const auto name_of_power = [&](const std::string& key) { return game.actions.make(key)->name; };
  return transformed_array(sorted(transformed_array(item.granted_powers, name_of_power)),
                           [](const std::string& name) { return "'" + name + "' power"; });
}

/// Flags first, then bonuses, then penalties.
Lines modifier_lines(const Mods& mods) {
  Lines flags, bonuses, penalties;
  // A value of 2 is written as +2 and one of -1 as -1, each before the readable key. Zero counts
  // as a bonus and shows as +0. Inside each group the order of mods is kept.
  for (const auto& [key, mod] : mods) {
    if (mod.is_flag) {
      flags.emplace_back(Readable(key));
    } else {
      (mod.value >= 0 ? bonuses : penalties).push_back(fmt::format("{:+} {}", mod.value, Readable(key)));
    }
  }
  return combined_arrays(combined_arrays(flags, bonuses), penalties);
}

}  // namespace

std::string ItemInfo(const Game& game, const Entity& item) {
  const Item& fields = item.item.view();
  Lines lines = power_lines(game, fields);
  if (fields.power_level) lines.push_back(fmt::format("level {}", *fields.power_level));
  if (item.charges) lines.push_back(fmt::format("{} charges", *item.charges));
  if (fields.immune) {
    for (const Effect effect : *fields.immune) lines.push_back(fmt::format("immune to {}", name_of(effect)));
  }
  if (fields.mods) insert_table(lines, modifier_lines(*fields.mods));
  return joined(lines, "\n");
}

std::optional<std::string> abilities_info(const Game& game, const Entity& item) {
  const Item& fields = item.item.view();
  // A level or charges alone do not count here, though ItemInfo prints them once one of these
  // three fields lets the item through.
  if (!fields.mods && !fields.immune && fields.granted_powers.empty()) return std::nullopt;
  return ItemInfo(game, item);
}

std::string GetInfo(const Game& game, const Entity& entity) {
  if (const auto text = long_info(game, entity)) return *text;
  return entity.layer() == Layer::Item ? ItemInfo(game, entity) : no_info;
}

std::string GetInfo(const Action& action) { return shown_text(action.long_info()).value_or(no_info); }

}  // namespace tarnwick
