/*
 * Moves items from the actor to the map or into a container. Put lets the player choose the cell,
 * Drop finds one around the actor's feet by itself, and DropStack deals a stack out unit by unit.
 * Stacks and single items are kept apart by the validity checks. Where the player is asked for a
 * cell, possession is tested again afterwards, because the item may have gone elsewhere in the
 * meantime.
 */
#include <array>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/containers.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The order is the preference: the actor's own cell, then the four straight neighbours, then the
// diagonals.
constexpr std::array<Point, 9> drop_offsets{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// The curse is tested first, so that the player gets a reason and not a bare refusal. Stacks are
// left to DropStack.
Validity can_let_go(const Entity& actor, const Entity& item) {
  if (is_bound_by_curse(actor, item)) return cursed_text;
  return carries(actor, item) && !item.item->stack;
}

// Creatures do not block a cell, so the one under the actor can be used. An object blocks only if
// it is a container, since the item is meant to lie loose.
bool is_acceptable_to_drop(const Game& game, Point cell) {
  return game.map.has_ground(cell) && !any_of(entities_at(game, cell), [](const EntityRef& entity) {
           const Layer layer = entity->layer();
           return layer == Layer::Item || layer == Layer::Wall || layer == Layer::Portal ||
                  (layer == Layer::Object && entity->container);
         });
}

// With feet at {5, 5} the cells tried are {5, 5}, {6, 5}, {4, 5} and so on. When all nine fail,
// first() gives null and the result is empty.
std::optional<Point> cell_to_drop_on(const Game& game, Point feet) {
  const Point* offset = first(drop_offsets, [&](Point each) { return is_acceptable_to_drop(game, feet + each); });
  return offset ? std::optional{feet + *offset} : std::nullopt;
}

class Put : public Action {
 public:
  explicit Put(Game& game)
      : Action{game,
               {.name = "put", .ident = "drop_item", .dur = Duration::Move, .item_action = true, .help_topic = "put"}} {
  }

  Validity validate() override { return can_let_go(actor(), target()); }

  Outcome perform() override {
    close_character_pane(game());
    const auto cell = ask_for_cell(game(), "select a drop location\n@ (tap here to cancel)@");
    if (!carries(actor(), target())) return cancel;
    if (cell && has_loose_item(game(), *cell)) {
      refuse_cell(game(), actor());
      return hide;
    }
    if (cell) put_on(*cell);
    game().frontend().refresh_inventory();
    play_sound(game(), "putdown");
    return done;
  }

 private:
  void put_on(Point cell) {
    // The first container at the cell takes the item; a null receiver means the cell itself.
    const std::vector<EntityRef> containers = containers_at(game(), cell, target());
    toss(*this, target(), cell, hide);
    deliver(game(), target(), containers.empty() ? nullptr : containers.front(), cell);
  }
};

class Drop : public Action {
 public:
  explicit Drop(Game& game)
      : Action{game,
               {.name = "drop", .ident = "drop", .dur = Duration::Free, .item_action = true, .help_topic = "drop"}} {}

  Validity validate() override {
    const Validity validity = can_let_go(actor(), target());
    // Searched only when the item may be let go, so a curse is reported ahead of a lack of space.
    if (validity.offered() && !cell_to_drop_on(game(), actor().cell())) return "no place to drop";
    return validity;
  }

  Outcome perform() override {
    if (!carries(actor(), target())) return cancel;
    const auto cell = cell_to_drop_on(game(), actor().cell());
    if (!cell) {
      float_text(game(), actor(), "nowhere to drop", palette::red);
      return hide;
    }
    deliver(game(), target(), nullptr, *cell);
    play_sound(game(), "putdown");
    game().frontend().refresh_character_pane();
    return hide;
  }
};

/// Deals a stack out, one unit to each tap.
class DropStack : public Action {
 public:
  explicit DropStack(Game& game)
      : Action{
            game,
            {.name = "drop", .ident = "dropstack", .dur = Duration::Free, .item_action = true, .help_topic = "drop"}} {}

  Validity validate() override { return holds(actor(), target()) && target().item->stack; }

  Outcome perform() override {
    close_character_pane(game());
    // Ends when the player cancels or the actor no longer holds the stack. A refused cell costs
    // nothing and the question comes again.
    while (holds(actor(), target())) {
      const auto cell = ask_for_cell(game(), "  select a location\n@(tap here to cancel)@");
      if (!cell || !holds(actor(), target())) break;
      const EntityRef receiver = receiver_at(*cell);
      if (!receiver && has_loose_item(game(), *cell)) {
        refuse_cell(game(), actor());
      } else {
        drop_one(receiver, *cell);
      }
    }
    return hide;
  }

 private:
  // A creature hides an object on the same cell, even if it cannot take the unit itself. A
  // container without space counts as no receiver.
  EntityRef receiver_at(Point cell) const {
    EntityRef candidate = creature_at(game(), cell);
    if (!candidate) candidate = entity_at(game(), cell, Layer::Object);
    return candidate && candidate->container && ContainerSpace(*candidate) > 0 ? candidate : nullptr;
  }

  void drop_one(const EntityRef& receiver, Point cell) {
    toss(*this, target(), cell, hide);
    // The clone goes out as a single unit and use_one() then takes one from the original, so the
    // total stays the same: a stack of 5 becomes a unit of 1 and a stack of 4.
    const EntityRef unit = target().clone();
    unit->item->stack = 1;
    deliver(game(), *unit, receiver, cell);
    // A unit laid on the map has no holder, and then the receiver may be null and must not be
    // touched.
    if (unit->holder()) ContainerOrder(receiver->container->inventory, receiver->container->space);
    use_one(game(), target());
  }
};

}  // namespace

void add_dropping(Game& game) {
  game.actions.add<Put>("drop_item");
  game.actions.add<Drop>("drop");
  game.actions.add<DropStack>("drop_stack");
}

}  // namespace tarnwick
