/*
 * Holds what the kinds of trigger share. LoadTrigger builds the entity with its fields and step
 * hook, the hooks call did_trigger once they have done their work, and load_triggers registers the
 * five kinds by name.
 */
#include "game/base/triggers.h"

#include "game/base/game.h"
#include "game/base/loaders.h"
#include "game/base/plugins.h"
#include "game/base/triggers/kinds.h"
#include "game/character/pather.h"
#include "host/host.h"
#include "host/map/map.h"

namespace tarnwick {

void did_trigger(Game& game, Entity& trigger) {
  const Trigger& fields = trigger.trigger.view();
  if (fields.stop) game.pather.stop_moving();
  // Stays last, since `fields` may refer into the trigger that is being removed.
  if (fields.once) game.map.remove(trigger);
}

EntityRef LoadTrigger(Game& game, Trigger fields, const std::string& image, Hook<void, Entity&, Point> step_trigger) {
  // Without an editor the list of sprites is empty, but the entity and its hook are built all the
  // same, so an unseen trigger still fires.
  const SpriteNames sprites = game.host.platform.editor_enabled() ? SpriteNames{image} : SpriteNames{};
  EntityRef trigger = LoadEntity(game, {.layer = Layer::Object}, sprites, "cursors/");
  trigger->trigger = std::move(fields);
  trigger->own_behaviour().step_trigger = std::move(step_trigger);
  return trigger;
}

void load_triggers(Game& game) {
  LoadPlugins(game, "base/triggers/",
              {{"dialog", add_dialog_trigger},
               {"heal", add_heal_trigger},
               {"summon", add_summon_trigger},
               {"teleport", add_teleport_trigger},
               {"text", add_text_trigger}});
}

}  // namespace tarnwick
