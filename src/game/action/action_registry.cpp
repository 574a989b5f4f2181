/*
 * Keeps a maker for each key and builds actions on request, setting actor and target after
 * construction so that a maker needs only the game.
 */
#include "game/action/action_registry.h"

#include "util/lists.h"

namespace tarnwick {

// Adding a key again replaces its maker.
void ActionRegistry::add(std::string key, Maker maker) { makers_.insert_or_assign(std::move(key), std::move(maker)); }

std::vector<std::string> ActionRegistry::keys() const {
  return transformed_array(makers_, [](const auto& entry) { return entry.first; });
}

ActionRef ActionRegistry::make(std::string_view key, EntityRef actor, Target target) const {
  const auto found = makers_.find(key);
  if (found == makers_.end()) fail(fmt::format("no action '{}'", key));
  ActionRef action = found->second(game_);
  action->set_actor(std::move(actor));
  action->set_target(std::move(target));
  return action;
}

}  // namespace tarnwick
