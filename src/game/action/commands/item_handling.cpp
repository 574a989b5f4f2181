/*
 * Moves items between packs, wearers and the map on behalf of the item commands, and gives those
 * commands their shared prompts, flights and panes. detach is the common first step: it finds out
 * where the item is and removes it from there, and deliver and use_one build on it. After detach
 * the item is nowhere until the caller puts it somewhere.
 */
#include "game/action/commands/item_handling.h"

#include <algorithm>
#include <utility>

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/view/animations.h"
#include "util/lists.h"

namespace tarnwick {

Point map_cell_of(const Entity& item) {
  const EntityRef owner = item.holder() ? item.holder() : item.wielder();
  return owner ? owner->cell() : item.cell();
}

void detach(Game& game, Entity& item) {
  if (const EntityRef holder = item.holder()) {
    ContainerRemove(*holder, item);
  } else if (const EntityRef wearer = item.wielder()) {
    // An item that fills no slot of its wearer is left as it is.
    if (const auto slot = slot_of(*wearer, item)) unequip_item(game, *wearer, *slot);
  } else {
    game.map.remove(item);
  }
}

void use_one(Game& game, Entity& stack) {
  std::optional<int>& units = stack.item->stack;
  // A stack without a number counts as one unit: it goes to 0 and is detached, while a stack of 3
  // goes to 2 and stays.
  units = units.value_or(1) - 1;
  stack.changed();
  if (units < 1) detach(game, stack);
}

bool has_loose_item(const Game& game, Point cell) { return entity_at(game, cell, Layer::Item) != nullptr; }

std::vector<EntityRef> containers_at(const Game& game, Point cell, const Entity& item) {
  std::vector<EntityRef> containers = filtered(entities_at(game, cell), [&](const EntityRef& entity) {
    // A full container still counts if it already holds the item, because taking the item out
    // makes the room to put it back.
    return entity->container && (ContainerSpace(*entity) > 0 || holds(*entity, item));
  });
  std::reverse(containers.begin(), containers.end());
  return containers;
}

void deliver(Game& game, Entity& item, const EntityRef& container, Point cell) {
  // This reference is taken before detach, so that the item does not depend on the holder or the
  // map that lets go of it.
  const EntityRef kept = item.ref();
  detach(game, item);
  if (!container || !ContainerStow(*container, kept)) place(game, kept, cell);
}

void pause_locked(Action& action, const Outcome& directive) {
  // The former value is put back, not false, so an action that had its input locked beforehand
  // stays locked afterwards.
  const bool was_locked = std::exchange(action.lock_input, true);
  pause(action.game(), directive);
  action.lock_input = was_locked;
}

void toss(Action& action, const Entity& item, Point cell, const Outcome& directive) {
  action.game().host.animations.fly(item.shown_sprite(), action.actor().cell(), cell, item_flight_speed);
  pause_locked(action, directive);
}

void refuse_cell(Game& game, const Entity& actor) { float_text(game, actor, "can't drop there", palette::red); }

std::optional<Point> ask_for_cell(Game& game, std::string prompt) {
  const auto choice = game.frontend().get_target({.message = std::move(prompt)});
  return choice ? std::optional{choice->cell} : std::nullopt;
}

void show_party_health(Game& game, bool shown) {
  if (game.env.combat) return;
  for (const EntityRef& member : game.main_party.members) {
    // The meter has to be there before it can be shown; hiding needs no such step.
    if (shown) insert_hp_meter(*member);
    member->meters_shown = shown;
  }
}

bool close_character_pane(Game& game) {
  // Read before the swipe, since the answer is about the state that the caller found.
  const bool is_open = game.frontend().open_pane() == Pane::Right;
  if (is_open) game.frontend().swipe(Direction::Right, true);
  return is_open;
}

}  // namespace tarnwick
