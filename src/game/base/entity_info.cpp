/*
 * Picks the description of an entity from the first source that has one: its own data, then the
 * functions of its behaviour, then, for the long text of a creature, its race.
 */
#include "game/base/entity_info.h"

#include "game/entities/item_summary.h"
#include "game/entities/pc_templates.h"

namespace tarnwick {

std::optional<std::string> short_info(const Game& game, const Entity& entity) {
  if (const auto* text = std::get_if<std::string>(&entity.short_info)) return *text;
  if (const auto* summary = std::get_if<Summary>(&entity.short_info)) return item_summary(entity, *summary);
  if (const auto& describe = entity.behaviour().describe_short) return describe(game, entity);
  return std::nullopt;
}

std::optional<std::string> long_info(const Game& game, const Entity& entity) {
  if (auto text = shown_text(entity.behaviour().long_info)) return text;
  if (const auto& describe = entity.behaviour().describe_long) return describe(game, entity);
  if (!entity.character) return std::nullopt;
  const auto sheet = race_sheet(game, entity.race);
  // A creature without a sheet gets an empty text and not nullopt, which agrees with
  // has_long_info().
  return sheet ? "\n\n" + *sheet : "";
}

// Tests the sources of long_info() without building the text, so a source added there must be
// added here too.
bool has_long_info(const Entity& entity) {
  const Behaviour& behaviour = entity.behaviour();
  return entity.character || behaviour.describe_long || !std::holds_alternative<std::monostate>(behaviour.long_info);
}

}  // namespace tarnwick
