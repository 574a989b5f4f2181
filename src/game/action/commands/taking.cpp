/*
 * Moves items from the map, from containers and from hiding places into the party's hands. Taking
 * a single item and emptying a container share pick_up(), which detaches the item, lets it fly to
 * the actor and then stores it. Owned items can be taken singly, as theft that witnesses may
 * notice, but they keep "take all" from being offered. Searching an object instead clones a hidden
 * item from its prototype and gives it to a party member with room.
 */
#include <utility>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/action/commands/theft.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/view/animations.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

const std::optional<Faction>& owner_of(const Entity& item) { return item.fixture.view().owner; }

void pick_up(Action& action, const EntityRef& item) {
  Game& game = action.game();
  // The cell has to be read before detach() takes the item from where it is, since the flight
  // starts there.
  const Point source = map_cell_of(*item);
  detach(game, *item);
  game.host.animations.fly(item->shown_sprite(), source, action.actor().cell(), item_flight_speed);
  pause_locked(action, hide);
  // The item belongs to nobody's inventory during the pause, so a failed insert must still put it
  // somewhere: it lands on the actor's cell.
  if (!insert_item(game, action.actor(), item)) place(game, item, action.actor().cell());
  play_sound(game, "bag");
}

class TakeItem : public Action {
 public:
  explicit TakeItem(Game& game)
      : Action{game,
               {.name = "take",
                .ident = "take_item",
                .dur = Duration::Partial,
                .lock_input = true,
                .item_action = true,
                .help_topic = "take"}} {}

  Validity validate() override {
    if (target().layer() != Layer::Item || target().stuck || carries(actor(), target())) return false;
    if (ContainerSpace(actor()) < 1) return "inventory full";
    // Validating also renames the action, so the menu shows a theft as one before the player
    // commits to it.
    if (const auto& owner = owner_of(target())) name = "steal from " + description(*owner);
    return true;
  }

  Outcome perform() override {
    // The item may have been taken or the inventory filled since the menu was built, so the
    // conditions are tested again; a failure costs no time.
    if (!is_somewhere(target()) || !validate().offered()) return cancel;
    // Kept for witness_theft(), which measures from where the item lay, and that can no longer be
    // asked once it is picked up.
    const Point source = map_cell_of(target());
    pick_up(*this, target().ref());
    if (const auto& owner = owner_of(target())) witness_theft(game(), actor(), *owner, source);
    return hide;
  }
};

class TakeAll : public Action {
 public:
  explicit TakeAll(Game& game) : Action{game, {.name = "take all", .ident = "take_all", .help_topic = "take_all"}} {}

  Validity validate() override {
    const Entity& source = target();
    if (game().env.combat || source.layer() == Layer::Portal || !source.container) return false;
    if (source.state != State::Open && !source.container->stay_open) return false;
    const std::vector<EntityRef>& items = source.container->inventory;
    if (any_of(items, [](const EntityRef& item) { return owner_of(*item).has_value(); })) return false;
    // Offered when everything fits: four items need at least four free places.
    return !items.empty() && length(items) <= ContainerSpace(actor());
  }

  Outcome perform() override {
    // Loops over a copy because pick_up() detaches items from the inventory being read. It also
    // pauses for each item, so both the item's presence and the room left are checked anew every
    // time.
    for (const EntityRef& item : std::vector{target().container->inventory}) {
      if (holds(target(), *item) && ContainerSpace(actor()) > 0) pick_up(*this, item);
    }
    return hide;
  }
};

class SearchObject : public Action {
 public:
  explicit SearchObject(Game& game) : Action{game, {.name = "search", .ident = "search_object"}} {}

  Validity validate() override { return !game().env.combat && target().fixture.view().item; }

  Outcome perform() override {
    const auto has_room = [](const EntityRef& member) { return ContainerSpace(*member) > 0; };
    if (target().fixture.view().item_proto.empty()) {
      // If no member has room, neither branch runs and the prototype stays set, so the item can
      // still be found later.
      find_nothing();
    } else if (const EntityRef* finder = first(party_of(actor()).members, has_room)) {
      hand_find_to(**finder);
    }
    return hide;
  }

 private:
  void find_nothing() { float_text(game(), actor(), "found nothing", palette::red); }

  void hand_find_to(Entity& finder) {
    // The exchange clears the prototype as it reads it, so an object yields its item once and the
    // next search finds nothing. A failed clone uses it up too.
    const EntityRef find = game().items.clone(std::exchange(target().fixture->item_proto, {}));
    if (!find) {
      game().log.line("Error cloning hidden item!");
      return find_nothing();
    }
    insert_item(game(), finder, find);
    float_text(game(), finder, "got an item!", palette::green);
  }
};

}  // namespace

void add_taking(Game& game) {
  game.actions.add<TakeItem>("take_item");
  game.actions.add<TakeAll>("take_all");
  game.actions.add<SearchObject>("search_object");
}

}  // namespace tarnwick
